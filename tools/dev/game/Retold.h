// Whether a run's log tells a missing or damaged file more than once. With every file there, the game logs no error;
// without one, or with one damaged, it writes one error line for each screen that the file refuses ("WHAT is not
// shown: FILE is missing or damaged (...)"), and nothing more: no line for each cell of a table, frame of a sheet,
// decode, key of a string table or load of a resource group. Where the file refuses no screen (the string table, a
// part that its screen is whole without), one line names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dev {

struct Retelling {
    int lines = 0;    // The error lines of the log.
    int screens = 0;  // The screens that those lines refuse, each counted once.
    std::string line; // One line too many: one that refuses no screen, or one refused before.
};

// The error lines of `log` beyond one for each screen that they refuse (at least one in all), in the first play of the
// place that has any, or none. Each try of the way back plays the place again.
std::optional<Retelling> retoldIn(std::string_view log);

} // namespace dev
