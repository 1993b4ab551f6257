// A picture in memory, top row first, on which a movie composes its frames.
#pragma once

#include "engine/core/Color.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

class Bitmap {
public:
    // Three opaque bands: red, green, blue. Shows at a glance whether rows or channels got mixed up.
    static Bitmap getDebugBitmap();

    int width() const { return m_width; }
    int height() const { return m_height; }

    // The new pixels are transparent.
    void allocateBitmap(int width, int height);
    void resetBitmap() { *this = {}; }

    bool hasData() const { return !m_pixels.empty(); }
    bool isValid() const { return m_width > 0 && m_height > 0 && hasData(); }
    std::size_t getPixelLenth() const { return m_pixels.size(); }

    std::span<const engine::Color> getRGBA() const { return m_pixels; }
    engine::Color* getAddr(int x, int y) { return &m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

    void swap(Bitmap& other) { std::swap(*this, other); }

    // Fills every pixel with the colour, premultiplied.
    void eraseColor(engine::Color color);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<engine::Color> m_pixels;
};
