// Writes compact JSON, in the order of the calls:
//
//     JsonWriter json;
//     json.beginObject().member("result", 1).key("ids").beginArray().value(7).endArray().endObject();
//     send(json.text());
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korvlib {

class Json;

class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();

    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(std::integral auto number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(double number);    // Null when it is not finite.
    JsonWriter& value(const Json& json); // Null when it is missing.

    template <class T>
    JsonWriter& member(std::string_view name, const T& content) {
        return key(name).value(content);
    }

    std::string text() const;

private:
    struct Output;

    std::unique_ptr<Output> m_output;
};

} // namespace Korvlib
