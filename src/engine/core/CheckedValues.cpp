/*
 * Reads numbers from text and refuses bad ones by throwing BadEntry, with a message that names the
 * place and the value. The reading functions build on number(), which settles syntax and
 * finiteness first; the whole-number and range checks then work on a finite value.
 */
#include "engine/core/CheckedValues.h"

#include "engine/core/MissingAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::checked {

namespace {

// Long enough to recognise the value, short enough for one line of the log.
constexpr std::size_t kLongestShown = 40;

// A fraction that a float holds exactly is shown as the float that it was written as: 1e-05, not
// 9.99999974737875e-06. A whole bound is shown in full.
std::string bound(double value) {
    const auto single = static_cast<float>(value);
    const bool isFloat = value != std::trunc(value) && static_cast<double>(single) == value;
    return isFloat ? fmt::format("{}", single) : fmt::format("{}", value);
}

} // namespace

std::string shown(std::string_view written) {
    return written.size() > kLongestShown ? fmt::format("{}...", written.substr(0, kLongestShown))
                                          : std::string(written);
}

std::string quoted(std::string_view text) {
    return fmt::format("\"{}\"", shown(text));
}

void refuseNotANumber(std::string_view where, std::string_view shown) {
    throw BadEntry(fmt::format("{} is {}, not a number", where, shown));
}

void requireFinite(double number, std::string_view where, std::string_view shown) {
    if (!std::isfinite(number))
        throw BadEntry(fmt::format("{} is {}, not a finite number", where, shown));
}

// An infinity would pass here, as it equals its own truncation, so requireFinite() belongs before
// this.
void requireWhole(double number, std::string_view where, std::string_view shown) {
    if (number != std::trunc(number))
        throw BadEntry(fmt::format("{} is {}, not a whole number", where, shown));
}

void requireWithin(double number, double low, double high, std::string_view where, std::string_view shown) {
    // Both ends are allowed. The negated form also refuses NaN, for which every comparison is
    // false.
    if (!(number >= low && number <= high))
        throw BadEntry(fmt::format("{} is {}, outside {} to {}", where, shown, bound(low), bound(high)));
}

double number(std::string_view text, std::string_view where) {
    return number(text, where, quoted(text));
}

double number(std::string_view text, std::string_view where, std::string_view shown) {
    std::string compact(text);
    // White space goes from the inside as well as the ends, so "1 000" reads as 1000.
    std::erase_if(compact, [](unsigned char character) { return std::isspace(character); });
    double number = 0;
    const auto [end, error] = std::from_chars(compact.data(), compact.data() + compact.size(), number);
    // Text left over after the number is refused too: "12px" stops at the "p".
    if (compact.empty() || error == std::errc::invalid_argument || end != compact.data() + compact.size())
        refuseNotANumber(where, shown);
    // On a range error from_chars leaves the number at 0, so an infinity stands in for it and is
    // refused. The words "inf" and "nan" parse, and are caught here as well.
    requireFinite(error == std::errc::result_out_of_range ? HUGE_VAL : number, where, shown);
    return number;
}

double numberWithin(std::string_view text, double low, double high, std::string_view where) {
    const double found = number(text, where);
    requireWithin(found, low, high, where, quoted(text));
    return found;
}

// The form does not matter, only the value: "1e3" gives 1000, while "2.5" is refused. Both bounds
// must fit an int, because the range check is what keeps the final cast within range.
int wholeWithin(std::string_view text, std::int64_t low, std::int64_t high, std::string_view where) {
    const double found = number(text, where);
    requireWhole(found, where, quoted(text));
    requireWithin(found, static_cast<double>(low), static_cast<double>(high), where, quoted(text));
    return static_cast<int>(found);
}

} // namespace engine::checked
