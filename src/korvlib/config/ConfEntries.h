// Checks of what a well-formed configuration file holds. A reader that finds a value the game cannot use (a number out
// of its range, a list with nothing to choose from) throws BadEntry, which says where in the file and what; the reader
// runs through ConfigManager::readConf(path, read), which turns it into the MissingAsset that names the file, or, for
// an entry that can be left out, its caller names it and goes on.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/MissingAsset.h"
#include "korvlib/config/Json.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvlib {

// The engine's, so that a property list's reader and a configuration's are refused in one way.
using BadEntry = engine::BadEntry;

// The whole number at `value`, which must lie from `low` to `high` (both within an int). Refused: a value that is
// not a number (a string, an array, an object, null, a boolean), a fraction, and one out of the range, infinity
// included. A number written with a point but no fraction, as 30.0, is whole. A missing value is 0, for the files
// whose members may be left out, and is refused as missing when 0 is out of the range. `where` names the value in the
// file, as in "waves[3].delay".
int checkedInt(const Json& value, std::int64_t low, std::int64_t high, std::string_view where);

// The same for a member that the file always holds: a missing one is refused whatever the range.
int requiredInt(const Json& value, std::int64_t low, std::int64_t high, std::string_view where);

// A number that may have a fraction, from `low` to `high`, refused as checkedInt refuses except for a fraction.
float checkedFloat(const Json& value, double low, double high, std::string_view where);

// The flag at `value`, written true or false; `fallback` when it is missing. Anything else is refused ("true" as a
// text, 1, "yes", null), for it would read as false.
bool checkedBool(const Json& value, bool fallback, std::string_view where);

// The text at `value`, which must be a string and not empty.
std::string checkedString(const Json& value, std::string_view where);

// The point that `value` writes as "{x,y}", each within `farthest` of 0.
engine::Point checkedPoint(const Json& value, double farthest, std::string_view where);

// The elements of the list at `value`. A missing list is empty, for the files that leave members out; anything else
// that is not a list (a number, a text, an object, null) is refused, for it would read as a list of nothing.
std::vector<Json> checkedList(const Json& value, std::string_view where);

// The same for a list that the code needs entries of: a missing or an empty one is refused too.
std::vector<Json> requiredList(const Json& value, std::string_view where);

// Where the code finds an entry by its id, the ids of a file's entries, each given once. note() refuses an id that an
// earlier entry gave, naming both places: the second entry would hide the first, or be hidden by it. An id is a number
// or a name; one set holds ids of one kind.
class UniqueIds {
public:
    void note(std::int64_t id, std::string_view where);
    void note(std::string_view name, std::string_view where);

private:
    // The id as the refusal shows it, a name quoted as in the file.
    void noteShown(std::string shown, std::string_view where);

    std::map<std::string, std::string, std::less<>> m_first;
};

// "name[index]", for the `where` of an element.
std::string elementOf(std::string_view name, std::size_t index);

} // namespace Korvlib
