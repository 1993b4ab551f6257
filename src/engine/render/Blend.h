#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

// result = source x `source` + destination x `destination`. Colours on the graphics card are premultiplied.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdd{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};

// Keeps what is already there only where the source is opaque.
inline constexpr Blend kBlendMask{BlendFactor::Zero, BlendFactor::SourceAlpha};

// Shows the source only where what is already there is opaque.
inline constexpr Blend kBlendInside{BlendFactor::DestinationAlpha, BlendFactor::Zero};

} // namespace engine
