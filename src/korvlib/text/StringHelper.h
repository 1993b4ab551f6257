// The string table, which holds every text that the player reads, and the helpers that cut texts to size. The table is
// loaded on first use. UI thread only.
#pragma once

#include <fmt/printf.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class StringHelper {
public:
    static StringHelper& sharedStringHelper();

    StringHelper();

    // A missing key is logged as an error, and stands in for its text. Without the table, or with it damaged, every key
    // stands in for its text, and only the table is named.
    std::string getString(std::string_view key) const;

    // For a key that need not be there: null when it is not.
    const std::string* findString(std::string_view key) const;

    // The text with its "%d" and "%s" filled in. One that does not suit the values is logged as an error.
    template <class... Values>
    std::string formatString(std::string_view key, const Values&... values) const {
        return fill(key, fmt::make_printf_args(values...));
    }

    static std::string GBKToUtf8(std::string_view text) { return std::string(text); }
    static std::string strFromInt(int value) { return std::to_string(value); }

    // Each character as a text of its own. A malformed byte counts as one character.
    static std::vector<std::string> parseUTF8(std::string_view text);

    // How many columns one of parseUTF8()'s characters takes: one for an ASCII character, two for any other. A
    // malformed byte is drawn as a replacement mark, which is no ASCII character either, so it is two columns too.
    static int columnsOf(std::string_view character);

    // Takes characters until `width` columns are reached or passed, each as wide as columnsOf() says.
    static std::string subUTF8Byte(std::string_view text, int width);

    // The same, with "..." when something was cut.
    static std::string subUTF8ByteAndEllipsis(std::string_view text, int width);

    // The characters from `from` up to `to`; the whole text when it has fewer than `to`.
    static std::string subUTF8Character(std::string_view text, int from, int to);

    // With a line feed after the character at `index`. Empty unless `index` is above 0.
    static std::string lineFeeds(std::string_view text, int index);

    static std::vector<std::string> split(std::string_view text, std::string_view delimiter, bool keepEmpty);
    static std::vector<std::string>& split(std::vector<std::string>& pieces, std::string_view text,
                                           std::string_view delimiter, bool keepEmpty);

private:
    std::string fill(std::string_view key, fmt::printf_args values) const;

    std::map<std::string, std::string, std::less<>> m_table;
    bool m_isMissing = false;
};

// Short for getString() or, with values, formatString() of the shared table.
template <class... Values>
std::string localized(std::string_view key, const Values&... values) {
    if constexpr (sizeof...(values) == 0)
        return StringHelper::sharedStringHelper().getString(key);
    else
        return StringHelper::sharedStringHelper().formatString(key, values...);
}
