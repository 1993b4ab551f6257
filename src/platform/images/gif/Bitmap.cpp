/*
 * Sizes a pixel buffer and fills it. A bitmap has pixels only once allocateBitmap() has run, and
 * filling an empty one changes nothing.
 */
#include "platform/images/gif/Bitmap.h"

#include <algorithm>
#include <cstdint>

Bitmap Bitmap::getDebugBitmap() {
    constexpr int kSide = 64;
    constexpr int kBandHeight = 20;
    constexpr engine::Color kRed{255, 0, 0};
    constexpr engine::Color kGreen{0, 255, 0};
    constexpr engine::Color kBlue{0, 0, 255};

    Bitmap bitmap;
    bitmap.allocateBitmap(kSide, kSide);
    bitmap.eraseColor(kBlue);
    std::fill_n(bitmap.getAddr(0, 0), kSide * kBandHeight, kRed);
    std::fill_n(bitmap.getAddr(0, kBandHeight), kSide * kBandHeight, kGreen);
    return bitmap;
}

void Bitmap::allocateBitmap(int width, int height) {
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * height, engine::kTransparent);
}

void Bitmap::eraseColor(engine::Color color) {
    // 255 * 255 >> 8 would give 254, so an opaque colour skips the scaling and keeps its full
    // channels. With alpha 128, a channel of 255 becomes 127.
    if (color.a != engine::kOpaque) {
        for (std::uint8_t* channel : {&color.r, &color.g, &color.b})
            *channel = static_cast<std::uint8_t>(*channel * color.a >> 8);
    }
    std::ranges::fill(m_pixels, color);
}
