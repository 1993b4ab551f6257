#include "korvlib/config/ConfEntries.h"

#include <fmt/format.h>

namespace Korvlib {

namespace {

// asInt's own reading (what is missing, or not a number, is 0), except that a number too large for an int is out of
// range rather than the fallback.
std::int64_t numberAt(const Json& value) {
    return value.asInt64();
}

} // namespace

int checkedInt(const Json& value, std::int64_t low, std::int64_t high, std::string_view where) {
    const std::int64_t number = numberAt(value);
    if (number < low || number > high)
        throw BadEntry(fmt::format("{} is {}, outside {} to {}", where, number, low, high));
    return static_cast<int>(number);
}

float checkedFloat(const Json& value, double low, double high, std::string_view where) {
    const double number = value.asDouble();
    if (!(number >= low && number <= high))
        throw BadEntry(fmt::format("{} is {}, outside {} to {}", where, number, static_cast<float>(low),
                                   static_cast<float>(high)));
    return static_cast<float>(number);
}

std::string elementOf(std::string_view name, std::size_t index) {
    return fmt::format("{}[{}]", name, index);
}

} // namespace Korvlib
