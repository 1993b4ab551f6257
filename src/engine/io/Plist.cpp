/*
 * Turns the text of an XML property list into a tree of Plist values, and reads numbers, points,
 * rectangles and flags out of it. load() reads a file and hands its text to parse(), where pugixml
 * builds a document that from() copies node by node, so that no value refers to the XML
 * afterwards. The plain readers use leadingNumber() and scan(), and fall back quietly. The checked
 * ones leave a number as text until the checks of CheckedValues.h have judged it, so that a
 * refusal can quote what was written.
 */
#include "engine/io/Plist.h"

#include "engine/core/CheckedValues.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

// Blanks go from inside a number too, so "1 000" becomes "1000". The predicate takes an unsigned
// char because std::isspace is undefined for most negative values, which a byte above 127 may be
// as a plain char.
std::string withoutBlanks(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](unsigned char character) { return std::isspace(character); });
    return kept;
}

// Matches `text` against `pattern`, in which each '#' stands for the next of `numbers`.
bool scan(std::string_view text, std::string_view pattern, std::initializer_list<float*> numbers) {
    const std::string compact = withoutBlanks(text);
    const char* cursor = compact.data();
    const char* const end = cursor + compact.size();
    const auto* number = numbers.begin();
    for (const char expected : pattern) {
        if (expected == '#') {
            // from_chars stops at the first character that is no part of the number, and the
            // pattern goes on from there: in "{30px,5}" the 'p' meets the expected ',' and the
            // match fails. `numbers` must hold a pointer for each '#'.
            const auto result = std::from_chars(cursor, end, **number++);
            if (result.ec != std::errc())
                return false;
            cursor = result.ptr;
        } else if (cursor == end || *cursor++ != expected) {
            return false;
        }
    }
    // Text left over after the pattern is a mismatch too, as in "{1,2}3".
    return cursor == end;
}

// The texts that stand for the '#'s of `pattern` in `text`, blanks aside: each runs to the next brace or comma. Nothing
// when the rest of the text is not the pattern's.
std::optional<std::vector<std::string>> numberTexts(std::string_view text, std::string_view pattern) {
    const std::string compact = withoutBlanks(text);
    std::vector<std::string> found;
    std::size_t cursor = 0;
    for (const char expected : pattern) {
        if (expected == '#') {
            // With no brace or comma ahead the text runs to the end: "{3,4" gives "4", and then
            // lacks the '}' that the pattern wants. What is cut out is not judged here: "{30px,5}"
            // gives "30px" and "5", for the caller to check.
            const std::size_t end = std::min(compact.find_first_of("{},", cursor), compact.size());
            found.emplace_back(compact.substr(cursor, end - cursor));
            cursor = end;
        } else if (cursor == compact.size() || compact[cursor++] != expected) {
            return std::nullopt;
        }
    }
    return cursor == compact.size() ? std::optional(std::move(found)) : std::nullopt;
}

constexpr std::string_view kPoint = "a point \"{x,y}\"";
constexpr std::string_view kRect = "a rectangle \"{{x,y},{width,height}}\"";

// from_chars leaves its target alone when it finds no number, or one that T cannot hold, so
// `fallback` comes back unchanged. What follows the number is ignored: "30px" gives 30, and "1.5"
// read as an int gives 1.
template <class T>
T leadingNumber(std::string_view text, T fallback) {
    const std::string compact = withoutBlanks(text);
    std::from_chars(compact.data(), compact.data() + compact.size(), fallback);
    return fallback;
}

} // namespace

Point pointFromString(std::string_view text) {
    return parsePoint(text).value_or(Point());
}

std::optional<Point> parsePoint(std::string_view text) {
    Point point;
    // A failed scan may have filled in x already, so the point is given out only on success.
    return scan(text, "{#,#}", {&point.x, &point.y}) ? std::optional(point) : std::nullopt;
}

std::optional<Rect> parseRect(std::string_view text) {
    Rect rect;
    const bool read =
        scan(text, "{{#,#},{#,#}}", {&rect.origin.x, &rect.origin.y, &rect.size.width, &rect.size.height});
    return read ? std::optional(rect) : std::nullopt;
}

// A size has the same written form as a point, with the width in place of x and the height in
// place of y.
Size sizeFromString(std::string_view text) {
    const Point point = pointFromString(text);
    return {point.x, point.y};
}

Rect rectFromString(std::string_view text) {
    return parseRect(text).value_or(Rect());
}

Plist Plist::load(std::string_view path) {
    std::string fault;
    Plist root = parse(files::readRequired(path), fault);
    if (!root)
        throw MissingAsset(path, fmt::format("not a property list: {}", fault));
    return root;
}

Plist Plist::loadIfPresent(std::string_view path) {
    // A damaged list ends here as well as an absent file, since load() throws MissingAsset for
    // both. Any other exception goes on to the caller.
    try {
        return load(path);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return {};
    }
}

Plist Plist::parse(std::string_view xml) {
    std::string fault;
    return parse(xml, fault);
}

Plist Plist::parse(std::string_view xml, std::string& fault) {
    pugi::xml_document document;
    // parse_ws_pcdata_single keeps a text of blanks only where it is the sole child of its
    // element: <string> </string> keeps its blank, while the indentation between elements makes no
    // nodes.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        fault = fmt::format("{} at byte {}", parsed.description(), parsed.offset);
        return {};
    }
    // Without a <plist>, or with an empty one, this is pugixml's null node, which from() turns
    // into a missing value, so both cases end in the same fault.
    Plist root = from(document.child("plist").first_child());
    if (!root)
        fault = "no <plist> with a value in it";
    return root;
}

Plist Plist::from(const pugi::xml_node& node) {
    Plist value;
    value.m_present = node.type() == pugi::node_element;
    const std::string_view kind = node.name();
    if (kind == "dict") {
        // The value of a key is the node right after it. A last key with nothing behind it gets a
        // missing value.
        for (const pugi::xml_node& key : node.children("key"))
            value.m_members.emplace_back(key.child_value(), from(key.next_sibling()));
    } else if (kind == "array") {
        value.m_isArray = true;
        for (const pugi::xml_node& element : node.children()) {
            // Loose text between the entries is passed over, or it would count as a missing
            // element and shift the indices.
            if (element.type() == pugi::node_element)
                value.m_elements.push_back(from(element));
        }
    } else if (kind == "true" || kind == "false") {
        // The element's name is the value. It is kept as text for asString() and asBool(), and
        // m_isFlag tells it from <string>true</string>.
        value.m_text = kind;
        value.m_isFlag = true;
    } else {
        value.m_text = node.child_value();
    }
    return value;
}

const Plist& Plist::operator[](std::string_view key) const {
    // One shared missing value lets lookups be chained: without an "a", root["a"]["b"] searches
    // its empty members and gives it again.
    static const Plist kMissing;
    // The search runs in file order, so the first of two equal keys wins.
    const auto found = std::ranges::find(m_members, key, &Member::first);
    return found == m_members.end() ? kMissing : found->second;
}

int Plist::asInt(int fallback) const {
    return leadingNumber(m_text, fallback);
}

float Plist::asFloat(float fallback) const {
    return leadingNumber(m_text, fallback);
}

int Plist::checkedInt(std::int64_t low, std::int64_t high, std::string_view where, int fallback) const {
    // The fallback becomes text to pass the same check as a written value: with `low` at 1, a
    // missing value and a fallback of 0 are refused.
    return checked::wholeWithin(m_present ? m_text : std::to_string(fallback), low, high, where);
}

float Plist::checkedFloat(double low, double high, std::string_view where, float fallback) const {
    return static_cast<float>(
        checked::numberWithin(m_present ? m_text : fmt::format("{}", fallback), low, high, where));
}

std::vector<double> Plist::checkedNumbers(std::string_view pattern, std::string_view shape, double low, double high,
                                          bool whole, std::string_view where) const {
    const std::string shown = checked::quoted(m_text);
    // The shape is settled before any number is looked at, so a text of the wrong form is refused
    // as a whole, and only then each number for itself.
    const auto texts = numberTexts(m_text, pattern);
    if (!texts)
        throw BadEntry(fmt::format("{} is {}, not {}", where, shown, shape));
    std::vector<double> numbers;
    for (const std::string& text : *texts) {
        const double number = checked::number(text, where, shown);
        if (whole)
            checked::requireWhole(number, where, shown);
        checked::requireWithin(number, low, high, where, shown);
        numbers.push_back(number);
    }
    return numbers;
}

Point Plist::checkedPoint(double low, double high, std::string_view where) const {
    if (!m_present) {
        // Both coordinates are 0, so one check covers the point.
        checked::requireWithin(0, low, high, where, "{0,0}");
        return {};
    }
    const std::vector<double> numbers = checkedNumbers("{#,#}", kPoint, low, high, false, where);
    return {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
}

Point Plist::checkedWholePoint(std::int64_t low, std::int64_t high, std::string_view where) const {
    if (!m_present)
        throw BadEntry(fmt::format("{} is missing", where));
    const std::vector<double> numbers =
        checkedNumbers("{#,#}", kPoint, static_cast<double>(low), static_cast<double>(high), true, where);
    return {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
}

Rect Plist::checkedWholeRect(std::int64_t low, std::int64_t high, std::string_view where) const {
    if (!m_present)
        throw BadEntry(fmt::format("{} is missing", where));
    const std::vector<double> numbers =
        checkedNumbers("{{#,#},{#,#}}", kRect, static_cast<double>(low), static_cast<double>(high), true, where);
    return {{static_cast<float>(numbers[0]), static_cast<float>(numbers[1])},
            {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])}};
}

bool Plist::checkedBool(std::string_view where, bool fallback) const {
    if (!m_present)
        return fallback;
    if (!m_isFlag)
        throw BadEntry(fmt::format("{} is {}, not <true/> or <false/>", where, checked::quoted(m_text)));
    return m_text == "true";
}

const std::vector<Plist>& Plist::requiredList(std::string_view where) const {
    if (!m_present)
        throw BadEntry(fmt::format("{} is missing", where));
    // This comes before the test for emptiness, because a scalar or a dictionary has no elements
    // either and would be reported as an empty list.
    if (!m_isArray)
        throw BadEntry(fmt::format("{} is {}, not a list", where,
                                   m_members.empty() ? checked::quoted(m_text) : std::string("a dictionary")));
    if (m_elements.empty())
        throw BadEntry(fmt::format("{} is an empty list", where));
    return m_elements;
}

bool Plist::asBool(bool fallback) const {
    // Only "false" and "0" are false, so "no" and "0.0" are true. A missing value, a dictionary
    // and an array have no text and give the fallback.
    return m_text.empty() ? fallback : m_text != "false" && m_text != "0";
}

} // namespace engine
