/*
 * Turns UTF-8 into code points and back. takeFirst is the one decoder: decode, length and prefix
 * loop over it until the view runs out, so they agree on what counts as a character, malformed
 * bytes included. encode goes the other way with the same tables.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {

namespace {

constexpr int kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuation = 0x80;

// By the number of continuation bytes.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kLeadMarker{0, 0xC0, 0xE0, 0xF0};

bool isScalar(char32_t character) {
    return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

} // namespace

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte goes before the checks, so a bad sequence costs one byte and the callers'
    // loops still move on.
    text.remove_prefix(1);
    if (lead < kContinuation)
        return lead;

    // 0xE2 starts with three one bits, so two bytes follow. A stray 0x82 gives 0 and 0xF8 gives 4,
    // and both are refused.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following == 0 || following >= kSmallest.size() || following > text.size())
        return kReplacement;

    char32_t character = lead ^ kLeadMarker[following];
    for (const unsigned char byte : text.substr(0, following)) {
        if ((byte & ~kPayloadMask) != kContinuation)
            return kReplacement;
        character = character << kPayloadBits | (byte & kPayloadMask);
    }
    // Refuses overlong forms, such as 0xC0 0x80, which comes out as 0 where two bytes must hold at
    // least 0x80.
    if (character < kSmallest[following] || !isScalar(character))
        return kReplacement;

    text.remove_prefix(following);
    return character;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeFirst(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!isScalar(character))
            character = kReplacement;
        // Tries the longest form first: 0x20AC is below 0x10000 but not below 0x800, so two bytes
        // follow the lead, giving E2 82 AC.
        std::size_t following = kSmallest.size() - 1;
        while (character < kSmallest[following])
            --following;

        text += static_cast<char>(kLeadMarker[following] | character >> (kPayloadBits * following));
        while (following-- > 0)
            text += static_cast<char>(kContinuation | (character >> (kPayloadBits * following) & kPayloadMask));
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeFirst(text);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters)
        takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine::utf8
