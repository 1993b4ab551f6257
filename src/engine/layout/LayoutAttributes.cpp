/*
 * Turns the attribute texts of one layout element into typed values, and refuses a bad one with
 * the place where it was written. Every reader gets its text through text(), which notes the name,
 * so checkAllRead() has to come after all of them. Numbers are judged by the checks of
 * CheckedValues.h, whose BadEntry checkedValue() turns into a LayoutError by way of failValue().
 * placeOf() finds whom to blame: the element, a style, an <include> or a parameter. The element is
 * held by reference and must outlive the reader.
 */
#include "engine/layout/LayoutAttributes.h"

#include "engine/core/CheckedValues.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/TextValues.h"
#include "engine/layout/LayoutReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The words for the low and the high edge.
struct Axis {
    std::string_view low;
    std::string_view high;
};

constexpr Axis kHorizontal{"left", "right"};
constexpr Axis kVertical{"bottom", "top"};

// A term of a place, in points from the low edge. A number that a float cannot hold is infinite, which no place may be.
float parseTerm(std::string_view term, Axis axis, float extent, float unit, std::string_view where,
                std::string_view shown) {
    if (term == axis.low)
        return 0;
    if (term == axis.high)
        return extent;
    if (term == "center")
        return extent / 2;

    const bool isPercentage = term.ends_with('%');
    const double written = checked::number(term.substr(0, term.size() - (isPercentage ? 1 : 0)), where, shown);
    const float value = std::abs(written) <= std::numeric_limits<float>::max()
                            ? static_cast<float>(written)
                            : std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(written));
    // A percentage is taken of `extent` and is not multiplied by `unit`: with an extent of 200 and
    // a unit of 2, "50%" gives 100 and "10" gives 20.
    return isPercentage ? value * extent / 100 : value * unit;
}

float parseSum(std::string_view sum, Axis axis, float extent, float unit, std::string_view where,
               std::string_view shown) {
    float total = 0;
    // Each round takes a run of signs and the term behind it. "right-10" in a width of 320 gives
    // 320 and then, after one '-', takes off 10, which makes 310. The sum gets shorter in every
    // round, as either the signs or the term has at least one character.
    while (!sum.empty()) {
        const std::size_t start = std::min(sum.find_first_not_of("+-"), sum.size());
        const std::size_t end = std::min(sum.find_first_of("+-", start), sum.size());
        const float term = parseTerm(sum.substr(start, end - start), axis, extent, unit, where, shown);
        // An odd number of minus signs subtracts, so "+-" subtracts and "--" adds.
        total += std::ranges::count(sum.substr(0, start), '-') % 2 == 0 ? term : -term;
        sum.remove_prefix(end);
    }
    return total;
}

} // namespace

std::optional<std::string_view> LayoutAttributes::text(std::string_view name) {
    const auto found = m_element.attributes.find(name);
    if (found == m_element.attributes.end())
        return std::nullopt;
    // The element's own key is kept, not `name`, whose characters may be gone after the call. The
    // name counts as read even if its value is refused later.
    m_read.push_back(found->first);
    return found->second.value;
}

std::optional<float> LayoutAttributes::number(std::string_view name) {
    // With a count of 1, numbers() refuses two words or more, so there is exactly one value.
    const auto values = numbers(name, 1);
    return values ? std::optional(values->front()) : std::nullopt;
}

std::optional<float> LayoutAttributes::number(std::string_view name, float low, float high) {
    const auto value = number(name);
    return value ? std::optional(checkRange(name, *value, low, high)) : std::nullopt;
}

std::optional<int> LayoutAttributes::integer(std::string_view name) {
    return integer(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::optional<int> LayoutAttributes::integer(std::string_view name, int low, int high) {
    const auto written = text(name);
    if (!written)
        return std::nullopt;
    const auto words = splitWords(*written);
    if (words.size() != 1)
        failMalformed(name);
    return checkedValue(name, [&] {
        const std::string shown = checked::quoted(*written);
        const double value = checked::number(words.front(), name, shown);
        // Both checks must come before the cast, since converting a double that an int cannot hold
        // is undefined.
        checked::requireWhole(value, name, shown);
        checked::requireWithin(value, low, high, name, shown);
        return static_cast<int>(value);
    });
}

std::optional<bool> LayoutAttributes::flag(std::string_view name) {
    // The order of the words matters: index 1 is "true".
    const auto index = choice(name, {"false", "true"});
    return index ? std::optional(*index == 1) : std::nullopt;
}

std::optional<Color> LayoutAttributes::color(std::string_view name) {
    const auto written = text(name);
    if (!written)
        return std::nullopt;
    if (const auto value = colorFromString(*written))
        return value;
    // failMalformed() does not return, so no value is needed here.
    failMalformed(name);
}

std::optional<int> LayoutAttributes::choice(std::string_view name, std::initializer_list<std::string_view> words) {
    const auto written = text(name);
    if (!written)
        return std::nullopt;
    // The whole text must equal one of the words; a blank around it makes it malformed.
    const auto* found = std::ranges::find(words, *written);
    if (found == words.end())
        failMalformed(name);
    return static_cast<int>(found - words.begin());
}

std::optional<std::vector<float>> LayoutAttributes::numbers(std::string_view name, std::size_t count) {
    const auto written = text(name);
    if (!written)
        return std::nullopt;
    const auto words = splitWords(*written);
    // An empty list is tested first, as it would divide by zero. For a count of 4, two words pass
    // and are used as 1 2 1 2, while three words (remainder 1) and eight (remainder 4) are
    // refused.
    if (words.empty() || count % words.size() != 0)
        failMalformed(name);

    return checkedValue(name, [&] {
        const std::string shown = checked::quoted(*written);
        std::vector<float> values;
        for (std::size_t index = 0; index < count; ++index) {
            const double value = checked::number(words[index % words.size()], name, shown);
            // The range is checked on the double, before it is narrowed to a float.
            checked::requireWithin(value, -kMaxLayoutNumber, kMaxLayoutNumber, name, shown);
            values.push_back(static_cast<float>(value));
        }
        return values;
    });
}

std::optional<std::vector<float>> LayoutAttributes::factors(std::string_view name, std::size_t count) {
    auto values = numbers(name, count);
    // An absent attribute gives an empty list here, so nothing is checked and nothing is returned.
    for (const float value : values.value_or(std::vector<float>{}))
        checkFactor(name, value);
    return values;
}

void LayoutAttributes::checkFactor(std::string_view name, float scale) const {
    // The sign does not matter, so -1, which mirrors, passes. Written as a negated >=, the test
    // also refuses a value that is not a number.
    if (!(std::abs(scale) >= kMinLayoutScale))
        failValue(name, fmt::format("{}=\"{}\" scales to nothing: no factor may be nearer 0 than {}", name,
                                    m_element.value(name), kMinLayoutScale));
}

std::optional<Point> LayoutAttributes::place(std::string_view name, Size within, float unit) {
    const auto written = text(name);
    if (!written)
        return std::nullopt;
    const auto words = splitWords(*written);
    if (words.empty() || words.size() > 2)
        failMalformed(name);

    return checkedValue(name, [&] {
        const std::string shown = checked::quoted(*written);
        // With one word, front() and back() are the same, so it is read once for each axis.
        // "center" fits both, but "left" is an edge only for x and is taken as a number for y.
        const Point point{parseSum(words.front(), kHorizontal, within.width, unit, name, shown),
                          parseSum(words.back(), kVertical, within.height, unit, name, shown)};
        // The limit holds for the finished sum, not for its terms: "150000-100000" gives 50000 and
        // passes.
        for (const float coordinate : {point.x, point.y})
            checked::requireWithin(coordinate, -kMaxLayoutNumber, kMaxLayoutNumber, name, shown);
        return point;
    });
}

std::optional<Point> LayoutAttributes::extent(std::string_view name, Size within) {
    const auto size = place(name, within);
    if (size) {
        // place() allows negative results, such as -10 from "10-20", so the lower limit is set
        // here.
        checkRange(name, size->x, 0, kMaxLayoutNumber);
        checkRange(name, size->y, 0, kMaxLayoutNumber);
    }
    return size;
}

void LayoutAttributes::checkAllRead() const {
    for (const auto& [name, attribute] : m_element.attributes) {
        // Only attributes marked mustBeRead count; the others may go unread without a complaint.
        if (attribute.mustBeRead && std::ranges::find(m_read, name) == m_read.end())
            fail(fmt::format("\"{}\" means nothing on this <{}>", name, m_element.kind));
    }
}

void LayoutAttributes::fail(std::string_view what) const {
    throw LayoutError(m_element.origin, what);
}

void LayoutAttributes::failMissing(std::string_view name, std::string_view file, std::string_view detail) const {
    // The blame goes to the line that names the file, while `file` is passed on separately so that
    // the error carries it too.
    const auto [origin, given] = placeOf(name);
    throw LayoutError(
        origin, fmt::format("{}=\"{}\"{}{}{}", name, m_element.value(name), given, detail.empty() ? "" : ": ", detail),
        file);
}

void LayoutAttributes::failMissing(std::string_view name, const MissingAsset& missing) const {
    failMissing(name, missing.file(), missing.detail());
}

void LayoutAttributes::failInCode(std::string_view what) const {
    // LayoutFault rather than LayoutError keeps a failure of the code apart from a mistake in the
    // layout.
    throw LayoutFault(m_element.origin, what);
}

void LayoutAttributes::failMalformed(std::string_view name) const {
    failValue(name, fmt::format("cannot read {}=\"{}\"", name, m_element.value(name)));
}

float LayoutAttributes::checkRange(std::string_view name, float value, float low, float high) const {
    // `value` may be computed, as in extent(), so the message quotes the attribute's own text
    // beside it.
    checkedValue(name, [&] { checked::requireWithin(value, low, high, name, checked::quoted(m_element.value(name))); });
    return value;
}

// A value that a style or an <include> gave is at fault where that wrote it, which may be another file.
void LayoutAttributes::failValue(std::string_view name, std::string_view what) const {
    const auto [origin, given] = placeOf(name);
    throw LayoutError(origin, fmt::format("{}{}", what, given));
}

// The first part is a view into the element, the second a note to append to the message, empty
// when the element itself is to blame. The cases go from the most specific: a parameter comes
// before an include or a style, since it may have given a value inside either.
std::pair<std::string_view, std::string> LayoutAttributes::placeOf(std::string_view name) const {
    const auto found = m_element.attributes.find(name);
    if (found == m_element.attributes.end())
        return {m_element.origin, {}};
    const LayoutElement::Attribute& attribute = found->second;
    // A {parameter} that gave the value is at fault where it was written; the value is named where it was used.
    if (!attribute.givenAt.empty())
        return {attribute.givenAt, fmt::format(", as {} gives it at {}", attribute.givenBy,
                                               attribute.origin.empty() ? m_element.origin : attribute.origin)};
    if (attribute.origin.empty())
        return {m_element.origin, {}};
    // The note names the element's origin up to its last ':', so "menu.xml:12" would be shown as
    // "menu.xml".
    if (attribute.isIncluded)
        return {attribute.origin,
                fmt::format(", for the root of {}",
                            std::string_view(m_element.origin).substr(0, m_element.origin.rfind(':')))};
    return {attribute.origin, fmt::format(", in the style of {}", m_element.origin)};
}

} // namespace engine
