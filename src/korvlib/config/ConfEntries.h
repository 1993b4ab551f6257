// Checks of what a well-formed configuration file holds. A reader that finds a value the game cannot use (a number out
// of its range, a list with nothing to choose from) throws BadEntry, which says where in the file and what; whoever
// knows the file's name turns it into the MissingAsset that refuses the screen needing it.
#pragma once

#include "korvlib/config/Json.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvlib {

class BadEntry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number at `value`, read as asInt reads it (so a missing one is 0), which must lie from `low` to `high`. `where`
// names the value in the file, as in "waves[3].delay".
int checkedInt(const Json& value, std::int64_t low, std::int64_t high, std::string_view where);

// The same for a number that may have a fraction, read as asFloat reads it.
float checkedFloat(const Json& value, double low, double high, std::string_view where);

// "name[index]", for the `where` of an element.
std::string elementOf(std::string_view name, std::size_t index);

} // namespace Korvlib
