// A picture in memory: rows from the top, alpha not premultiplied. Decoding reads PNG and JPEG, works on any thread,
// and gives nothing for bytes that are no picture, a picture cut short or damaged, or one too large for a texture.
#pragma once

#include "engine/core/Color.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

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
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;
    ~Image() = default;

    // Whether a PNG's decoder checks its chunks' and its data's checksums. They can be trusted in bytes that the list
    // of installed files vouches for (files::isVouchedFor), and checking them is about a seventh of the decoding.
    enum class Checksums { Checked, Trusted };

    // Nothing for a picture that is damaged, with `fault`, if given, saying why: one that the decoder warns of, whose
    // data do not match its header or fail their checksum, is damaged too.
    static std::optional<Image> decode(std::string_view bytes, std::string* fault = nullptr,
                                       Checksums checksums = Checksums::Checked);

    // Reads only the header.
    static std::optional<PixelSize> measure(std::string_view bytes);

    // What a load needs to know of a file before it is decoded, later and on another thread: its size, and whether it
    // is whole. It walks a PNG's chunks to the end by their lengths, and a JPEG to its end marker, without decoding
    // any but the smallest, and refuses a PNG with more data than its header's size can hold; the chunks' checksums,
    // which cost a pass over the whole file, only when asked for: the decoder checks them anyway, away from the frame,
    // and what the data inflate to as well. `fault`, when there is no size, says where and what is wrong.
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
    bool empty() const { return !m_pixels || count() == 0; }

    Color& at(int x, int y) { return m_pixels[index(x, y)]; }
    Color at(int x, int y) const { return m_pixels[index(x, y)]; }
    Color* data() { return m_pixels.get(); }
    const Color* data() const { return m_pixels.get(); }

    bool isOpaque() const;
    void premultiply();
    void flipVertically();

    // `part` must fit with its top-left corner at (x, y).
    void paste(int x, int y, const Image& part);

private:
    // Frees pixels of the image's own, or the surface that decoded them: a decoded picture keeps the decoder's pixels
    // rather than a copy of them, so that it is held once, not twice, while it decodes.
    struct Release {
        SDL_Surface* decoded; // Null, as the unique_ptr value-initialises it, for pixels of the image's own.
        void operator()(Color* pixels) const;
    };
    using Pixels = std::unique_ptr<Color[], Release>;

    static std::optional<Image> decodePng(std::string_view bytes, PixelSize size, std::string* fault,
                                          Checksums checksums = Checksums::Checked);

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_size.width + x; }
    std::size_t count() const { return index(0, m_size.height); }

    PixelSize m_size;
    Pixels m_pixels;
};

} // namespace engine
