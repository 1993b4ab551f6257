/*
 * Turns loosely typed Json values into checked numbers, flags, texts, points and lists, throwing
 * at the first value that cannot be used. Json reads a wrong type as 0, empty or a fallback
 * without complaint, so the refusal has to come from here. Numbers pass through numberAt, which
 * settles missing, wrong type and infinite, before the whole-number and range tests. UniqueIds
 * works across entries instead: it remembers where each id was first given.
 */
#include "korvlib/config/ConfEntries.h"

#include "engine/core/CheckedValues.h"
#include "engine/io/Plist.h"
#include "korvlib/config/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>

namespace Korvlib {

namespace {

std::string shown(const Json& value) {
    return engine::checked::shown(value.toString());
}

// The value as a finite number, or why it is none.
double numberAt(const Json& value, std::string_view where) {
    // A JSON null is present, so it passes this test and is refused by the next one as not a
    // number.
    if (!value)
        throw BadEntry(fmt::format("{} is missing", where));
    if (!value.isNumber())
        engine::checked::refuseNotANumber(where, shown(value));
    const double number = value.asDouble();
    // The parser reads a number beyond a double's range as infinite, and that still counts as a
    // number, so it needs a test of its own.
    engine::checked::requireFinite(number, where, shown(value));
    return number;
}

} // namespace

int requiredInt(const Json& value, std::int64_t low, std::int64_t high, std::string_view where) {
    const double approximate = numberAt(value, where);
    engine::checked::requireWhole(approximate, where, shown(value));
    // Far beyond the range, a number may not fit an int64; near it, asInt64 reads it exactly.
    const bool near = approximate >= static_cast<double>(low) - 1 && approximate <= static_cast<double>(high) + 1;
    // The value has to be near the range before asInt64 is trusted, as it gives 0 for a number
    // that does not fit.
    const std::int64_t number = near ? value.asInt64() : 0;
    // For 1e30 in a range of 0 to 10, `number` is 0 and would pass, so the approximate value is
    // the one tested.
    engine::checked::requireWithin(near ? static_cast<double>(number) : approximate, static_cast<double>(low),
                                   static_cast<double>(high), where, shown(value));
    return static_cast<int>(number);
}

int checkedInt(const Json& value, std::int64_t low, std::int64_t high, std::string_view where) {
    // A missing value with the range 0 to 5 gives 0; with 1 to 5 it goes on to requiredInt, which
    // refuses it as missing.
    return value || low > 0 || high < 0 ? requiredInt(value, low, high, where) : 0;
}

float checkedFloat(const Json& value, double low, double high, std::string_view where) {
    if (!value && low <= 0 && high >= 0)
        return 0;
    const double number = numberAt(value, where);
    engine::checked::requireWithin(number, static_cast<float>(low), static_cast<float>(high), where, shown(value));
    return static_cast<float>(number);
}

bool checkedBool(const Json& value, bool fallback, std::string_view where) {
    if (!value)
        return fallback;
    if (!value.isBool())
        throw BadEntry(fmt::format("{} is {}, not true or false", where, shown(value)));
    return value.asBool();
}

std::string checkedString(const Json& value, std::string_view where) {
    if (!value)
        throw BadEntry(fmt::format("{} is missing", where));
    if (!value.isString())
        throw BadEntry(fmt::format("{} is {}, not a text", where, shown(value)));
    std::string text = value.asString();
    if (text.empty())
        throw BadEntry(fmt::format("{} is empty", where));
    return text;
}

engine::Point checkedPoint(const Json& value, double farthest, std::string_view where) {
    const std::optional<engine::Point> point = engine::parsePoint(value.asString());
    // The comparison is negated as a whole so that a NaN coordinate, for which every `<=` is
    // false, is refused too.
    if (!point || !(std::abs(point->x) <= farthest && std::abs(point->y) <= farthest))
        throw BadEntry(fmt::format("{} is {}, not {{x,y}} within {}", where, shown(value), farthest));
    return *point;
}

std::vector<Json> checkedList(const Json& value, std::string_view where) {
    if (value && !value.isArray())
        throw BadEntry(fmt::format("{} is {}, not a list", where, shown(value)));
    // A missing value has no elements, so this gives an empty vector for it.
    return value.elements();
}

std::vector<Json> requiredList(const Json& value, std::string_view where) {
    // This comes before checkedList, which would turn a missing list into an empty one and lose
    // the difference between the two messages.
    if (!value)
        throw BadEntry(fmt::format("{} is missing", where));
    std::vector<Json> elements = checkedList(value, where);
    if (elements.empty())
        throw BadEntry(fmt::format("{} is an empty list", where));
    return elements;
}

void UniqueIds::note(std::int64_t id, std::string_view where) {
    noteShown(std::to_string(id), where);
}

void UniqueIds::note(std::string_view name, std::string_view where) {
    // Going through JsonWriter quotes and escapes the name, so the name 7 is kept as "7" with its
    // quotes, and the number 7 without.
    noteShown(JsonWriter().value(name).text(), where);
}

void UniqueIds::noteShown(std::string shown, std::string_view where) {
    // try_emplace leaves an existing entry as it is, so the place kept is that of the first use. A
    // second id 7 reads like "waves[3].id is 7, as waves[1].id is".
    const auto [first, added] = m_first.try_emplace(std::move(shown), where);
    if (!added)
        throw BadEntry(fmt::format("{} is {}, as {} is", where, first->first, first->second));
}

std::string elementOf(std::string_view name, std::size_t index) {
    return fmt::format("{}[{}]", name, index);
}

} // namespace Korvlib
