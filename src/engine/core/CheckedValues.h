// The checks that every reader of our files makes of a value that the game computes with, whatever holds it: JSON, a
// property list, a rig, a font, a layout or a sheet. So each refuses the same faults in the same words: "WHERE is
// SHOWN, not a number", "..., not a whole number", "..., outside LOW to HIGH". Each throws BadEntry, which says where
// in the file and what is wrong; the reader's caller names the file (engine::readChecked).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::checked {

// How a value is shown in a refusal: cut to fit one line of the log. A value written as text is shown within quotes,
// as JSON shows a string, so that a blank or an empty value can be seen.
std::string shown(std::string_view written);
std::string quoted(std::string_view text);

// The refusals, for a reader that finds the number itself. `shown` is the value as shown().
[[noreturn]] void refuseNotANumber(std::string_view where, std::string_view shown);
void requireFinite(double number, std::string_view where, std::string_view shown);
void requireWhole(double number, std::string_view where, std::string_view shown);
void requireWithin(double number, double low, double high, std::string_view where, std::string_view shown);

// The finite number that `text` writes in full, blanks aside; not a word, "30px", nothing, NaN or infinity.
double number(std::string_view text, std::string_view where);

// The same, for a number that is one part of a longer value, such as a coordinate of a point or a term of a sum: the
// refusal shows `shown`, the whole value, as the author wrote it.
double number(std::string_view text, std::string_view where, std::string_view shown);

// The same, from `low` to `high`; and one that must be whole, with both ends within an int.
double numberWithin(std::string_view text, double low, double high, std::string_view where);
int wholeWithin(std::string_view text, std::int64_t low, std::int64_t high, std::string_view where);

} // namespace engine::checked
