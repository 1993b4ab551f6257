// Bytes for scripted replies, written without the game's own codec. Every number states its width; a text gets its
// 16-bit length.
//
//     using namespace dev::literals;
//     dev::wire(1_u8, 7_u32, "Ann") == Bytes{1, 0, 0, 0, 7, 0, 3, 'A', 'n', 'n'}
#pragma once

#include "online/transport/Bytes.h"

#include <concepts>
#include <cstdint>
#include <string_view>

namespace dev {

using WebSocketNS::Bytes;
using WebSocketNS::ByteView;

inline namespace literals {

constexpr std::uint8_t operator""_u8(unsigned long long value) {
    return static_cast<std::uint8_t>(value);
}

constexpr std::uint16_t operator""_u16(unsigned long long value) {
    return static_cast<std::uint16_t>(value);
}

constexpr std::uint32_t operator""_u32(unsigned long long value) {
    return static_cast<std::uint32_t>(value);
}

} // namespace literals

namespace detail {

void appendNumber(Bytes& bytes, std::uint64_t value, int width);
void append(Bytes& bytes, std::string_view text);
void append(Bytes& bytes, const Bytes& more);

void append(Bytes& bytes, std::unsigned_integral auto value) {
    appendNumber(bytes, value, sizeof(value));
}

} // namespace detail

// Takes unsigned numbers, texts, and bytes that are ready.
Bytes wire(const auto&... fields) {
    Bytes bytes;
    (detail::append(bytes, fields), ...);
    return bytes;
}

} // namespace dev
