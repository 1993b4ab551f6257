/*
 * Trims, splits, escapes and converts the text of the sources. Number parsing is layered:
 * toNumbers splits a list, toNumber trims each piece and throws on a bad one, and asNumber does
 * the strict parse without throwing.
 */
#include "bake/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

// The result points into the caller's text and must not outlive it. Text of blanks alone gives an
// empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text, and the next start
        // lies beyond it, which ends the loop. With " ,", "1, 2" gives "1", an empty piece that is
        // dropped, and "2".
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

// The search goes on behind the inserted text; otherwise "&" would be found again inside "&amp;"
// without end. `what` must not be empty, as an empty text is found everywhere.
std::string replaced(std::string text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The ampersand goes first, or the one in a fresh "&lt;" would be escaped too. Apostrophes stay,
// so an attribute value needs double quotes around it.
std::string escapedForXml(std::string text) {
    return replaced(replaced(replaced(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

int lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, which refuses "12px"; "inf" and "nan" do parse, and fall to
    // the last test.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = asNumber(trimmed(text)))
        return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

bool toFlag(std::string_view text) {
    if (text != "true" && text != "false")
        throw std::runtime_error(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

std::vector<double> toNumbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    for (const std::string& piece : split(text, " ,"))
        numbers.push_back(toNumber(piece));
    if (numbers.size() != count)
        throw std::runtime_error(fmt::format("expected {} numbers, found \"{}\"", count, text));
    return numbers;
}

// 1.23456 becomes 12345.6, is rounded to 12346 and comes out as "1.2346".
std::string toText(double number) {
    constexpr double kPrecision = 1e4;
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * kPrecision) / kPrecision + 0.0);
}

} // namespace bake
