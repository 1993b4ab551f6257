// The records in this folder are the game server's replies, decoded. A reply begins with its status byte, and a field
// that the reply did not carry stays zero or empty. A record that is a row or a part of another has no status on the
// wire, and keeps 0 there.
#pragma once

#include <cstdint>

namespace Data {

inline constexpr std::uint8_t kStatusRefused = 0;
inline constexpr std::uint8_t kStatusSuccess = 1;
inline constexpr std::uint8_t kStatusCannotAfford = 2; // Of purchases only.

// A reply that is nothing but its status.
struct StructBase {
    std::uint8_t status = 0;
};

} // namespace Data
