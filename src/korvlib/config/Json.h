// The one JSON reader. A Json is a cheap handle to a value of a parsed document, and keeps that document alive. It
// tolerates anything: a missing member, an index out of range or a text that did not parse gives a missing value, and
// a value that is missing or of another type reads as 0, empty, or the fallback that the caller names.
//
//     for (const Json& wave : Json::parse(text)["waves"].elements())
//         delays.push_back(wave["delay"].asInt());
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvlib {

class Json {
public:
    Json() = default;

    // Missing when the text is malformed; `problem` then says how, and on which line.
    static Json parse(std::string_view text, std::string* problem = nullptr);

    // False only when missing: a JSON null is there.
    explicit operator bool() const { return m_value != nullptr; }

    bool isNull() const;
    bool isBool() const;
    bool isInt() const;
    bool isUint() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Any number serves for any of these: a fraction is cut off, and one that does not fit gives the fallback.
    int asInt(int fallback = 0) const;
    std::uint32_t asUint(std::uint32_t fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;

    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

    // Objects. Members come in the order of the text.
    Json operator[](std::string_view name) const;
    bool has(std::string_view name) const { return static_cast<bool>((*this)[name]); }
    std::vector<std::pair<std::string, Json>> members() const;

    // Arrays.
    Json at(std::size_t index) const;
    std::size_t size() const;
    std::vector<Json> elements() const;

    // Compact text; empty when missing.
    std::string toString() const;

    // Whether both are the very same value of the same document.
    bool operator==(const Json&) const = default;

private:
    struct Access;

    std::shared_ptr<const void> m_value;
};

} // namespace Korvlib
