// PNG files damaged as a disk or a careless tool would damage them, with every chunk's checksum made right again, so
// that only what the data inflate to can tell.
#pragma once

#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace test {

inline std::uint32_t pngCrc(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320 ^ crc >> 1 : crc >> 1;
    }
    return crc ^ 0xFFFFFFFF;
}

inline void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int index = 0; index < 4; ++index)
        bytes[at + index] = static_cast<char>(value >> (24 - 8 * index) & 0xFF);
}

inline std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

// The checksum of the chunk that starts at `at` made right for what it holds now.
inline void fixChunkCrc(std::string& png, std::size_t at) {
    const std::uint32_t length = bigEndianAt(png, at);
    putBigEndian(png, at + 8 + length, pngCrc(std::string_view(png).substr(at + 4, length + 4)));
}

// The header says `size`; the data are those of the picture as it was.
inline std::string withHeaderSize(std::string png, engine::PixelSize size) {
    constexpr std::size_t kHeader = 8;
    putBigEndian(png, kHeader + 8, static_cast<std::uint32_t>(size.width));
    putBigEndian(png, kHeader + 12, static_cast<std::uint32_t>(size.height));
    fixChunkCrc(png, kHeader);
    return png;
}

// One bit flipped at `fraction` of the way through the first IDAT's data, past the stream's own 2-byte header.
inline std::string withDataBitFlipped(std::string png, double fraction, int bit = 0) {
    const std::size_t at = png.find("IDAT") - 4;
    const std::uint32_t length = bigEndianAt(png, at);
    const std::size_t flipped = at + 8 + 2 + static_cast<std::size_t>(fraction * (length - 2));
    png[flipped] = static_cast<char>(png[flipped] ^ 1 << bit);
    fixChunkCrc(png, at);
    return png;
}

} // namespace test
