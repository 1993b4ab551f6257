// Colours as plain values, eight bits a channel, with the few sums that tints and blending need. Colours are never
// premultiplied here; the renderer does that when it uploads a picture.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint8_t kOpaque = 255;

// Eight bits a channel, not premultiplied. Where a colour is a tint, its alpha is ignored.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    // From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    // The product of two channels, 255 counting as 1.
    static constexpr std::uint8_t multiply(std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return {multiply(r, a), multiply(g, a), multiply(b, a), a}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const {
        return {multiply(r, other.r), multiply(g, other.g), multiply(b, other.b), multiply(a, other.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
