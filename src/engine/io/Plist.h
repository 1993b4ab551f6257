// A value of an XML property list: a dictionary, an array, or a scalar, which is kept as its text. The plain readers
// tolerate anything: an absent key gives a missing value, and that reads as 0, empty, or the fallback that the caller
// names. The checked ones (checkedInt, checkedFloat, checkedPoint and the rest) are for a number that the game computes
// with: they throw BadEntry for what is not one of its range, which the file's reader runs through readChecked to
// refuse the file. What operator[], elements() and members() give lives as long as the root.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

// "{x,y}", "{width,height}" and "{{x,y},{width,height}}", with any blanks. Any other text gives zeros.
Point pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);

// The same, for a reader that refuses any other text: nothing then.
std::optional<Point> parsePoint(std::string_view text);
std::optional<Rect> parseRect(std::string_view text);

class Plist {
public:
    using Member = std::pair<std::string, Plist>;

    // Never missing: throws MissingAsset when the asset cannot be read or is no property list.
    static Plist load(std::string_view path);

    // The same for a file that the caller can do without: a missing value, with an error in the log.
    static Plist loadIfPresent(std::string_view path);

    // Missing when the text is malformed.
    static Plist parse(std::string_view xml);

    explicit operator bool() const { return m_present; }

    const Plist& operator[](std::string_view key) const;

    // In the order of the file.
    const std::vector<Member>& members() const { return m_members; }
    const std::vector<Plist>& elements() const { return m_elements; }

    // Numbers and flags may also be written as strings.
    const std::string& asString() const { return m_text; }
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;
    Point asPoint() const { return pointFromString(m_text); }
    Size asSize() const { return sizeFromString(m_text); }
    Rect asRect() const { return rectFromString(m_text); }

    // The whole number that the value holds, from `low` to `high` (both within an int): `fallback` when it is missing,
    // and it must lie in the range too. Refused with BadEntry, which names it as `where`: a text that is not wholly a
    // number (a word, "30px", a dictionary, an array), a fraction, and a number out of the range.
    int checkedInt(std::int64_t low, std::int64_t high, std::string_view where, int fallback = 0) const;
    // The same for a number that may have a fraction; not a number and infinity are refused.
    float checkedFloat(double low, double high, std::string_view where, float fallback = 0) const;
    // "{x,y}", each from `low` to `high`: the origin when it is missing, which must lie in the range too.
    Point checkedPoint(double low, double high, std::string_view where) const;
    // "{x,y}" and "{{x,y},{width,height}}" in whole numbers, each from `low` to `high` (both within an int), for what
    // is counted in pixels. Missing is refused too.
    Point checkedWholePoint(std::int64_t low, std::int64_t high, std::string_view where) const;
    Rect checkedWholeRect(std::int64_t low, std::int64_t high, std::string_view where) const;
    // <true/> or <false/>: `fallback` when it is missing. A flag written any other way ("true" or "no" as a string, a
    // number) is refused, for the plain asBool() would read a word as true.
    bool checkedBool(std::string_view where, bool fallback = false) const;
    // The elements of an <array>, which the code needs entries of: a missing value, one that is no array (a number, a
    // dictionary) and an empty array are refused, for the plain elements() would read each as a list of none.
    const std::vector<Plist>& requiredList(std::string_view where) const;

    // Written <true/> or <false/>.
    bool isFlag() const { return m_isFlag; }

private:
    // The numbers that stand for the '#'s of `pattern`, each checked as the readers above check one; a text of another
    // shape is refused as not `shape`.
    std::vector<double> checkedNumbers(std::string_view pattern, std::string_view shape, double low, double high,
                                       bool whole, std::string_view where) const;

    static Plist from(const pugi::xml_node& node);
    // `fault` says where and what, when the text is malformed.
    static Plist parse(std::string_view xml, std::string& fault);

    bool m_present = false;
    bool m_isFlag = false;
    bool m_isArray = false;
    std::string m_text;
    std::vector<Member> m_members;
    std::vector<Plist> m_elements;
};

} // namespace engine
