/*
 * Cuts a text into words and reads colors from hex digits; the words are views into the text
 * given, which must outlive them.
 */
#include "engine/io/TextValues.h"

#include <array>

namespace engine {

std::vector<std::string_view> splitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(separator, start)) != text.npos;) {
        // For the last word find() gives npos, and substr() cuts the count at the end of the text.
        words.push_back(text.substr(start, text.find(separator, start) - start));
        start += words.back().size();
    }
    return words;
}

std::optional<Color> colorFromString(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::size_t perChannel = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * perChannel && digits.size() != 4 * perChannel)
        return std::nullopt;

    // Alpha stays opaque when only three channels are written.
    std::array channels{kOpaque, kOpaque, kOpaque, kOpaque};
    for (std::size_t index = 0; index < digits.size() / perChannel; ++index) {
        const auto channel = numberFromString<std::uint8_t>(digits.substr(index * perChannel, perChannel), 16);
        if (!channel)
            return std::nullopt;
        // A single digit is doubled, f to ff: "#f80" gives 255, 136, 0.
        channels[index] = perChannel == 1 ? *channel * 0x11 : *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
