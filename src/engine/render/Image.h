// A picture in memory: rows from the top, alpha not premultiplied. Decoding reads PNG and JPEG, works on any thread,
// and gives nothing for bytes that are no picture, a picture cut short, or one too large for a texture.
#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kMaxTextureSide = 4096;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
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
    Image(int width, int height, Color fill = kTransparent);

    static std::optional<Image> decode(std::string_view bytes);

    // Reads only the header.
    static std::optional<PixelSize> measure(std::string_view bytes);

    // What a load needs to know of a file before it is decoded, later and on another thread: its size, and whether it
    // is whole. It walks a PNG's chunks to the end by their lengths, and a JPEG to its end marker, without decoding
    // any; the chunks' checksums, which cost a pass over the whole file, only when asked for: the decoder checks them
    // anyway, away from the frame. `fault`, when there is no size, says where and what is wrong.
    struct Inspection {
        std::optional<PixelSize> size;
        std::string fault;
    };
    static Inspection inspect(std::string_view bytes, bool withChecksums = false);

    enum class Format { ByName, Jpeg };

    // By name: as JPEG when the name ends in ".jpg", else as PNG.
    bool save(const std::filesystem::path& path, Format format = Format::ByName) const;

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    PixelSize size() const { return m_size; }
    bool empty() const { return m_pixels.empty(); }

    Color& at(int x, int y) { return m_pixels[index(x, y)]; }
    Color at(int x, int y) const { return m_pixels[index(x, y)]; }
    Color* data() { return m_pixels.data(); }
    const Color* data() const { return m_pixels.data(); }

    bool isOpaque() const;
    void premultiply();
    void flipVertically();

    // `part` must fit with its top-left corner at (x, y).
    void paste(int x, int y, const Image& part);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_size.width + x; }

    PixelSize m_size;
    std::vector<Color> m_pixels;
};

} // namespace engine
