// Pixels in memory: red, green, blue and straight alpha, rows from the top. Coding failures throw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr int kPixelsPerPoint = 2;
inline constexpr int kLargestSide = 4096;

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : m_width(width), m_height(height), m_pixels(std::size_t(width) * height) {}

    static Image decode(std::string_view bytes);
    std::string toPng() const;
    std::string toJpeg() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Pixel& at(int x, int y) { return m_pixels[std::size_t(y) * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }

    // What is visible, with one clear pixel around it where there is room, so that its edges filter smoothly. A clear
    // image gives its first pixel.
    PixelRect inkBounds() const;
    Image cropped(const PixelRect& area) const;

    // Also repeats the image's outermost pixels `extrusion` times around it.
    void paste(const Image& image, int left, int top, int extrusion);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace bake
