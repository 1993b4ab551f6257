/*
 * Wraps RapidJSON behind handles that share ownership of the parsed document. parse() makes the
 * root handle, and operator[], at(), members() and elements() derive child handles from it, each
 * of which keeps the whole document alive. Reads go through Access::value, which gives a null
 * value for a missing handle, so the type tests fail there and the as... methods return their
 * fallback.
 */
#include "korvlib/config/Json.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvlib {

// Nested in Json so that it can reach m_value, while the header stays free of RapidJSON types.
struct Json::Access {
    // Null stands in for a missing value.
    static const rapidjson::Value& value(const Json& json) {
        static const rapidjson::Value kNull;
        return json ? *static_cast<const rapidjson::Value*>(json.m_value.get()) : kNull;
    }

    static Json child(const Json& parent, const rapidjson::Value& value) {
        Json json;
        // This shared_ptr points at the child but shares the parent's ownership, so `value` must
        // lie inside the parent's document.
        json.m_value = {parent.m_value, &value};
        return json;
    }
};

namespace {

// Cuts the fraction off before the range test, so 2147483647.9 still fits an int, and -0.5 reads
// as 0 even when T is unsigned. Infinity fails the test and gives the fallback.
template <class T>
T toInteger(const rapidjson::Value& value, T fallback) {
    // Integers are compared as integers, since a double cannot hold every int64 exactly.
    if (value.IsInt64())
        return std::in_range<T>(value.GetInt64()) ? static_cast<T>(value.GetInt64()) : fallback;
    if (!value.IsNumber())
        return fallback;
    const double whole = std::trunc(value.GetDouble());
    // The limit is one past the largest T, 2147483648 for an int, and is itself excluded. The
    // largest int64 has no exact double and would round up to 2 to the 63rd, so comparing with
    // `<=` against it would let that value in.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const bool fits = whole >= static_cast<double>(std::numeric_limits<T>::min()) && whole < limit;
    return fits ? static_cast<T>(whole) : fallback;
}

std::string textOf(const rapidjson::Value& string) {
    // The length is passed along so that a text with a zero character inside is not cut there.
    return {string.GetString(), string.GetStringLength()};
}

// The reader takes a number beyond a double's range as infinite, which the library's writer refuses, leaving the text
// cut short. This one writes it as null, as JsonWriter does.
class FiniteWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;

    // This hides the base method rather than overriding it. It takes effect because Accept is a
    // template on the handler's own type, so the writer must be passed as a FiniteWriter.
    bool Double(double number) { return std::isfinite(number) ? Writer::Double(number) : Writer::Null(); }
};

} // namespace

Json Json::parse(std::string_view text, std::string* problem) {
    const auto document = std::make_shared<rapidjson::Document>();
    // Iterative, so that no depth of nesting can exhaust the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());

    Json json;
    if (!document->HasParseError()) {
        // Converted to Value before it becomes a void pointer, because Access::value casts it back
        // to Value.
        json.m_value = std::shared_ptr<const rapidjson::Value>(document);
    } else if (problem) {
        const auto line = std::ranges::count(text.substr(0, document->GetErrorOffset()), '\n') + 1;
        *problem = fmt::format("line {}: {}", line, rapidjson::GetParseError_En(document->GetParseError()));
    }
    return json;
}

bool Json::isNull() const {
    // m_value is tested first because Access::value gives null for a missing value too.
    return m_value && Access::value(*this).IsNull();
}

bool Json::isBool() const {
    return Access::value(*this).IsBool();
}

bool Json::isInt() const {
    // A number written as 3.0 is stored as a double, so it fails here and in isUint but passes
    // isNumber.
    return Access::value(*this).IsInt();
}

bool Json::isUint() const {
    return Access::value(*this).IsUint();
}

bool Json::isNumber() const {
    return Access::value(*this).IsNumber();
}

bool Json::isString() const {
    return Access::value(*this).IsString();
}

bool Json::isArray() const {
    return Access::value(*this).IsArray();
}

bool Json::isObject() const {
    return Access::value(*this).IsObject();
}

int Json::asInt(int fallback) const {
    return toInteger(Access::value(*this), fallback);
}

std::uint32_t Json::asUint(std::uint32_t fallback) const {
    return toInteger(Access::value(*this), fallback);
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    return toInteger(Access::value(*this), fallback);
}

float Json::asFloat(float fallback) const {
    const double number = asDouble(fallback);
    // A double such as 1e39 is finite but too large for a float, and converting it would be
    // undefined, so it gives the fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

double Json::asDouble(double fallback) const {
    return isNumber() ? Access::value(*this).GetDouble() : fallback;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? Access::value(*this).GetBool() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? textOf(Access::value(*this)) : std::string(fallback);
}

// Searches in order, so the first of two members with the same name is found, while members()
// gives both. Anything but an object gives a missing value, which lets lookups be chained without
// tests between them.
Json Json::operator[](std::string_view name) const {
    if (!isObject())
        return {};
    for (const auto& member : Access::value(*this).GetObject()) {
        if (name == std::string_view(member.name.GetString(), member.name.GetStringLength()))
            return Access::child(*this, member.value);
    }
    return {};
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> all;
    if (isObject()) {
        for (const auto& member : Access::value(*this).GetObject())
            all.emplace_back(textOf(member.name), Access::child(*this, member.value));
    }
    return all;
}

Json Json::at(std::size_t index) const {
    // size() is 0 for anything but an array, so Begin() is not reached for another type.
    return index < size() ? Access::child(*this, Access::value(*this).Begin()[index]) : Json();
}

std::size_t Json::size() const {
    return isArray() ? Access::value(*this).Size() : 0;
}

std::vector<Json> Json::elements() const {
    std::vector<Json> all(size());
    for (std::size_t index = 0; index < all.size(); ++index)
        all[index] = at(index);
    return all;
}

std::string Json::toString() const {
    // Keeps a missing value, which gives an empty text, apart from a JSON null, which gives
    // "null".
    if (!m_value)
        return {};
    rapidjson::StringBuffer buffer;
    FiniteWriter writer(buffer);
    Access::value(*this).Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace Korvlib
