// What travels over the wire: bytes that are owned, and bytes that are only looked at.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace WebSocketNS {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

} // namespace WebSocketNS
