/*
 * Writes, reads and checks texts that carry a byte count, and prints raw bytes. The decoders
 * return the size of the whole field even when they keep less of the text, so a reader can step to
 * the next field.
 */
#include "korvlib/bytes/ByteConverter.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace {

constexpr int kCountSize = sizeof(std::uint16_t);

// The view points into the buffer and is valid only as long as that is.
std::string_view textAt(const std::uint8_t* field) {
    std::uint16_t count = 0;
    ByteConverter::decodeUint16(count, field);
    return {reinterpret_cast<const char*>(field + kCountSize), count};
}

int fieldSize(std::string_view text) {
    return kCountSize + static_cast<int>(text.size());
}

} // namespace

int ByteConverter::encodeString(std::uint8_t* buffer, std::string_view text) {
    text = text.substr(0, kMaxEncodedText);
    encodeUint16(buffer, static_cast<std::uint16_t>(text.size()));
    std::ranges::copy(text, buffer + kCountSize);
    return fieldSize(text);
}

int ByteConverter::decodeString(std::string& text, const std::uint8_t* buffer) {
    const std::string_view whole = textAt(buffer);
    // For the five bytes "ab", NUL, "cd", the text becomes "ab" and the result is 7.
    if (!whole.empty())
        text = whole.substr(0, std::min(whole.find('\0'), kMaxDecodedText));
    return fieldSize(whole);
}

int ByteConverter::decodeString(char* characters, int capacity, const std::uint8_t* buffer) {
    const std::string_view whole = textAt(buffer);
    if (capacity > 0) {
        std::fill_n(characters, capacity, '\0');
        // The last byte stays zero: with capacity 4, "hello" becomes "hel".
        whole.copy(characters, static_cast<std::size_t>(capacity - 1));
    }
    return fieldSize(whole);
}

bool ByteConverter::validString(int pos, int size, const std::uint8_t* field) {
    // The count must itself lie within the data before textAt() may read it.
    return validUint16(pos, size) && fits(pos, size, fieldSize(textAt(field)));
}

void ByteConverter::printData(const std::uint8_t* buffer, int size) {
    fmt::print("\nprintData begin\n");
    for (const std::uint8_t byte : std::span(buffer, static_cast<std::size_t>(size)))
        fmt::print("{:02x} ", byte);
    fmt::print("\nprintData end \n");
}
