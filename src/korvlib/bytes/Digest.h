// The digests that sign requests and guard stored values.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Korvlib {

// Two lower-case digits for each byte.
std::string toHex(std::span<const std::uint8_t> bytes);

// RFC 1321, in hex.
std::string md5(std::string_view data);

using Sha1Pad = std::array<std::uint8_t, 64>;

// SHA-1, except that each block's run of padding zeros is taken from the start of `pad` instead.
std::array<std::uint8_t, 20> sha1(std::string_view data, const Sha1Pad& pad);

} // namespace Korvlib
