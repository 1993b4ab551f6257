// The byte order of the wire: integers are big-endian, and a text is a 16-bit byte count followed by that much UTF-8.
// Encoders and decoders return the number of bytes that the field occupies. They trust the buffer: the caller asks
// the matching valid...() first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class ByteConverter {
public:
    static constexpr std::size_t kMaxEncodedText = 65'535;
    static constexpr std::size_t kMaxDecodedText = 1024;

    static int encodeUint8(std::uint8_t* buffer, std::uint8_t value) { return encode(buffer, value); }
    static int encodeInt16(std::uint8_t* buffer, std::int16_t value) { return encode(buffer, value); }
    static int encodeUint16(std::uint8_t* buffer, std::uint16_t value) { return encode(buffer, value); }
    static int encodeUint32(std::uint8_t* buffer, std::uint32_t value) { return encode(buffer, value); }
    static int encodeInt32(std::uint8_t* buffer, std::int32_t value) { return encode(buffer, value); }
    static int encodeString(std::uint8_t* buffer, std::string_view text); // Cut at kMaxEncodedText.

    static int decodeUint8(std::uint8_t& value, const std::uint8_t* buffer) { return decode(value, buffer); }
    static int decodeInt16(std::int16_t& value, const std::uint8_t* buffer) { return decode(value, buffer); }
    static int decodeUint16(std::uint16_t& value, const std::uint8_t* buffer) { return decode(value, buffer); }
    static int decodeUint32(std::uint32_t& value, const std::uint8_t* buffer) { return decode(value, buffer); }
    static int decodeInt32(std::int32_t& value, const std::uint8_t* buffer) { return decode(value, buffer); }

    // Keeps what comes before the first NUL, up to kMaxDecodedText. An empty field leaves `text` as it was.
    static int decodeString(std::string& text, const std::uint8_t* buffer);

    // Keeps as much as fits before a terminating NUL, and zeroes the rest of the array.
    static int decodeString(char* characters, int capacity, const std::uint8_t* buffer);

    // Whether the field that starts at `pos` ends within `size` bytes.
    static bool validUint8(int pos, int size) { return fits(pos, size, sizeof(std::uint8_t)); }
    static bool validInt16(int pos, int size) { return fits(pos, size, sizeof(std::int16_t)); }
    static bool validUint16(int pos, int size) { return fits(pos, size, sizeof(std::uint16_t)); }
    static bool validUint32(int pos, int size) { return fits(pos, size, sizeof(std::uint32_t)); }
    static bool validInt32(int pos, int size) { return fits(pos, size, sizeof(std::int32_t)); }
    static bool validString(int pos, int size, int length) { return fits(pos, size, length); }
    static bool validString(int pos, int size, const std::uint8_t* field);

    // In hex, to standard output.
    static void printData(const std::uint8_t* buffer, int size);

    // For code that is generic over the width.
    template <class T>
    static int encode(std::uint8_t* buffer, T value) {
        for (std::size_t index = 0; index < sizeof(T); ++index)
            buffer[index] = static_cast<std::uint8_t>(value >> 8 * (sizeof(T) - 1 - index));
        return sizeof(T);
    }

    template <class T>
    static int decode(T& value, const std::uint8_t* buffer) {
        std::make_unsigned_t<T> bits = 0;
        for (std::size_t index = 0; index < sizeof(T); ++index)
            bits = static_cast<decltype(bits)>(bits << 8 | buffer[index]);
        value = static_cast<T>(bits);
        return sizeof(T);
    }

private:
    static bool fits(int pos, int size, std::int64_t length) { return pos + length <= size; }
};
