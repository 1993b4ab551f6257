// Reads the attributes of one layout element as typed values, and remembers which were asked for, so that a misspelt
// one does not pass in silence. Each reader gives nothing for an absent attribute and throws LayoutError for a
// malformed one, or for a number out of the range that it may have: no number is larger than kMaxLayoutNumber either
// way, so that nothing computed from one overflows. A number is read, and refused, as every reader of our files reads
// one (engine/core/CheckedValues.h): "z is "1.5", not a whole number", with the line that gives it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/MissingAsset.h"
#include "engine/layout/LayoutDocument.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Points, degrees or a factor: far beyond any screen, and far within what a float or an int computed from it holds.
inline constexpr float kMaxLayoutNumber = 100'000;

// The nearest to 0 that a node may be scaled by: its inverse, by which a touch is placed on the node, is still a layout
// number. At 0 a node could be drawn, but never touched.
inline constexpr float kMinLayoutScale = 1 / kMaxLayoutNumber;

class LayoutAttributes {
public:
    explicit LayoutAttributes(const LayoutElement& element) : m_element(element) {}

    std::optional<std::string_view> text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<float> number(std::string_view name, float low, float high);
    std::optional<int> integer(std::string_view name);
    std::optional<int> integer(std::string_view name, int low, int high);
    std::optional<bool> flag(std::string_view name);
    std::optional<Color> color(std::string_view name);

    // The index of the word among `words`.
    std::optional<int> choice(std::string_view name, std::initializer_list<std::string_view> words);

    // Exactly `count` numbers; a shorter list that divides `count` is repeated.
    std::optional<std::vector<float>> numbers(std::string_view name, std::size_t count);

    // The same, for what a node is scaled by: none nearer 0 than kMinLayoutScale.
    std::optional<std::vector<float>> factors(std::string_view name, std::size_t count);

    // Refuses a scale that a node is given from the attribute, if it is nearer 0 than kMinLayoutScale.
    void checkFactor(std::string_view name, float scale) const;

    // "x y", or one word for both. Each is a sum of points (times `unit`), percentages of `within`, and its edges.
    std::optional<Point> place(std::string_view name, Size within, float unit = 1);

    // The same, for a size or a width: neither may be negative.
    std::optional<Point> extent(std::string_view name, Size within);

    void checkAllRead() const;
    [[noreturn]] void fail(std::string_view what) const;

    // For an attribute's value: where a style gave it, the style is at fault.
    [[noreturn]] void failValue(std::string_view name, std::string_view what) const;

    // For a file that the attribute names and that is missing or damaged: the refusal is the file's, with the detail
    // that its own reader gave, and names the line that names it.
    [[noreturn]] void failMissing(std::string_view name, std::string_view file, std::string_view detail) const;
    [[noreturn]] void failMissing(std::string_view name, const MissingAsset& missing) const;

    // For what our own code cannot build from a sound element.
    [[noreturn]] void failInCode(std::string_view what) const;

private:
    // What `read` gives, or, when it finds a number that cannot be used, the refusal of the attribute in the words
    // that every reader of our files uses.
    template <class Read>
    decltype(auto) checkedValue(std::string_view name, Read&& read) const {
        try {
            return std::forward<Read>(read)();
        } catch (const BadEntry& bad) {
            failValue(name, bad.what());
        }
    }

    [[noreturn]] void failMalformed(std::string_view name) const;
    float checkRange(std::string_view name, float value, float low, float high) const;
    // Where the attribute was written, and, when that is not on the element itself, for which element.
    std::pair<std::string_view, std::string> placeOf(std::string_view name) const;

    const LayoutElement& m_element;
    std::vector<std::string_view> m_read;
};

} // namespace engine
