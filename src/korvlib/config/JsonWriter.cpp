/*
 * Streams each call straight into a RapidJSON writer over a growing buffer, from which text()
 * copies what has been written so far. Commas and colons come from the writer's count of what it
 * has been given, so begin and end calls must be paired, and each key followed by one value.
 */
#include "korvlib/config/JsonWriter.h"

#include "korvlib/config/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace Korvlib {

struct JsonWriter::Output {
    // Declared before the writer, which is built on it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

JsonWriter::JsonWriter() : m_output(std::make_unique<Output>()) {}

// Defined here because the unique_ptr needs the complete Output to delete it.
JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::beginObject() {
    m_output->writer.StartObject();
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_output->writer.EndObject();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    m_output->writer.StartArray();
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    m_output->writer.EndArray();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // Inside an object the writer tells a name from a value by its position, so a name is written
    // as any text is.
    return value(name);
}

JsonWriter& JsonWriter::value(std::string_view text) {
    // An empty string_view may hold a null pointer, which the writer does not accept.
    m_output->writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    m_output->writer.Bool(flag);
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    m_output->writer.Int64(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    if (std::isfinite(number))
        m_output->writer.Double(number);
    else
        m_output->writer.Null();
    return *this;
}

JsonWriter& JsonWriter::value(const Json& json) {
    const std::string text = json ? json.toString() : "null";
    // The text is copied in as it stands; the type serves the writer's own checks and does not
    // appear in the output.
    m_output->writer.RawValue(text.data(), text.size(), rapidjson::kObjectType);
    return *this;
}

std::string JsonWriter::text() const {
    return {m_output->buffer.GetString(), m_output->buffer.GetSize()};
}

} // namespace Korvlib
