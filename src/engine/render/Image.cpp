#include "engine/render/Image.h"

#include "engine/io/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>

namespace engine {

using files::bigEndian;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;

// SDL_image starts its codecs on first use, which is not safe on two threads at once. And SDL keeps an error text for
// each thread, which it frees by itself only on threads of its own.
void startCodecs() {
    struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    };
    static thread_local const ThreadCleanup cleanup;

    // SDL shares one description of each pixel format among all surfaces, under a lock of its own, and frees it
    // with the last surface. Holding the formats that decoding meets for good, from here, means that no decoding
    // thread makes one that another then reads; the thread sanitizer cannot see SDL's lock, which is not built for it.
    static std::once_flag once;
    std::call_once(once, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                                    SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888})
            SDL_AllocFormat(format);
    });
}

PixelSize measurePng(std::string_view bytes) {
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    return {static_cast<int>(bigEndian(bytes, kWidthAt, 4)), static_cast<int>(bigEndian(bytes, kHeightAt, 4))};
}

PixelSize measureJpeg(std::string_view bytes) {
    constexpr unsigned kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    for (std::size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return {static_cast<int>(bigEndian(bytes, at + 7, 2)), static_cast<int>(bigEndian(bytes, at + 5, 2))};
    }
    return {};
}

// Eight bytes at a time, so that checking a picture costs little beside reading it.
class Crc32 {
public:
    Crc32() {
        constexpr std::uint32_t kPolynomial = 0xEDB88320;
        for (std::uint32_t index = 0; index < 256; ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? kPolynomial ^ value >> 1 : value >> 1;
            m_tables[0][index] = value;
        }
        for (std::size_t table = 1; table < m_tables.size(); ++table) {
            for (std::size_t index = 0; index < 256; ++index)
                m_tables[table][index] =
                    m_tables[table - 1][index] >> 8 ^ m_tables[0][m_tables[table - 1][index] & 0xFF];
        }
    }

    std::uint32_t of(std::string_view bytes) const {
        std::uint32_t crc = 0xFFFFFFFF;
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
        std::size_t left = bytes.size();
        for (; left >= 8; left -= 8, at += 8) {
            const std::uint32_t low = crc ^ littleEndian(at);
            const std::uint32_t high = littleEndian(at + 4);
            crc = m_tables[7][low & 0xFF] ^ m_tables[6][low >> 8 & 0xFF] ^ m_tables[5][low >> 16 & 0xFF] ^
                  m_tables[4][low >> 24] ^ m_tables[3][high & 0xFF] ^ m_tables[2][high >> 8 & 0xFF] ^
                  m_tables[1][high >> 16 & 0xFF] ^ m_tables[0][high >> 24];
        }
        for (; left > 0; --left, ++at)
            crc = m_tables[0][(crc ^ *at) & 0xFF] ^ crc >> 8;
        return crc ^ 0xFFFFFFFF;
    }

private:
    static std::uint32_t littleEndian(const unsigned char* at) {
        return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
               std::uint32_t{at[3]} << 24;
    }

    std::array<std::array<std::uint32_t, 256>, 8> m_tables{};
};

// A PNG is a signature and then chunks, each its length, its type, its data and a checksum of type and data, up to
// IEND; IHDR comes first and the picture's data is in IDAT.
std::string pngFault(std::string_view bytes, bool withChecksums) {
    constexpr std::size_t kSignature = 8, kFrame = 12, kHeaderLength = 13;
    static const Crc32 crc;
    bool hasData = false;
    for (std::size_t at = kSignature; at < bytes.size();) {
        if (bytes.size() - at < kFrame)
            return fmt::format("cut short in the chunk at byte {}", at);
        const std::size_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - kFrame)
            return fmt::format("cut short in the chunk {} at byte {}", type, at);
        if (at == kSignature && (type != "IHDR" || length != kHeaderLength))
            return "no header at byte 8";
        if (withChecksums && crc.of(bytes.substr(at + 4, length + 4)) != bigEndian(bytes, at + 8 + length, 4))
            return fmt::format("the chunk {} at byte {} fails its checksum", type, at);
        hasData = hasData || type == "IDAT";
        if (type == "IEND")
            return hasData ? "" : "no picture data";
        at += kFrame + length;
    }
    return fmt::format("cut short at byte {}, before its end", bytes.size());
}

// The decoder fills whatever a JPEG that was cut short lacks with grey, so only the absence of the end-of-image
// marker after the last scan tells. A thumbnail inside may have markers of its own, but they come earlier.
bool hasJpegEnd(std::string_view bytes) {
    const auto lastScan = bytes.rfind("\xFF\xDA");
    return lastScan != std::string_view::npos && bytes.find("\xFF\xD9", lastScan) != std::string_view::npos;
}

} // namespace

void Image::Release::operator()(Color* pixels) const {
    if (decoded)
        SDL_FreeSurface(decoded);
    else
        delete[] pixels;
}

Image::Image(int width, int height, Color fill) : m_size{width, height}, m_pixels(new Color[count()]) {
    std::fill_n(m_pixels.get(), count(), fill);
}

Image::Image(const Image& other) : m_size(other.m_size) {
    if (other.m_pixels) {
        m_pixels.reset(new Color[count()]);
        std::copy_n(other.m_pixels.get(), count(), m_pixels.get());
    }
}

Image& Image::operator=(const Image& other) {
    if (this != &other)
        *this = Image(other);
    return *this;
}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    PixelSize size;
    if (bytes.starts_with("\x89PNG"))
        size = measurePng(bytes);
    else if (bytes.starts_with("\xFF\xD8"))
        size = measureJpeg(bytes);

    if (std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > kMaxTextureSide)
        return std::nullopt;
    return size;
}

Image::Inspection Image::inspect(std::string_view bytes, bool withChecksums) {
    if (!bytes.starts_with("\x89PNG\r\n\x1A\n") && !bytes.starts_with("\xFF\xD8"))
        return {std::nullopt, "neither a PNG nor a JPEG"};
    const auto size = measure(bytes);
    if (!size)
        return {std::nullopt, fmt::format("no size from 1 to {} pixels in its header", kMaxTextureSide)};
    if (bytes.starts_with("\xFF\xD8"))
        return hasJpegEnd(bytes) ? Inspection{size, {}} : Inspection{std::nullopt, "cut short, before its end marker"};
    std::string fault = pngFault(bytes, withChecksums);
    return fault.empty() ? Inspection{size, {}} : Inspection{std::nullopt, std::move(fault)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto size = measure(bytes);
    if (!size || (bytes.starts_with("\xFF\xD8") && !hasJpegEnd(bytes)))
        return std::nullopt;

    startCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || PixelSize{surface->w, surface->h} != *size)
        return std::nullopt;

    Image image;
    image.m_size = *size;
    if (surface->pitch == size->width * static_cast<int>(sizeof(Color))) {
        auto* pixels = static_cast<Color*>(surface->pixels);
        image.m_pixels = Pixels(pixels, Release{surface.release()});
    } else {
        image.m_pixels.reset(new Color[image.count()]);
        const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
        for (int row = 0; row < size->height; ++row)
            std::memcpy(image.data() + image.index(0, row), rows + std::ptrdiff_t{row} * surface->pitch,
                        sizeof(Color) * size->width);
    }
    return image;
}

bool Image::save(const std::filesystem::path& path, Format format) const {
    startCodecs();
    const int pitch = width() * static_cast<int>(sizeof(Color));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(data()), width(), height(), 32, pitch,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface)
        return false;
    if (format == Format::Jpeg || path.extension() == ".jpg")
        return IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    return std::all_of(data(), data() + (empty() ? 0 : count()), [](Color pixel) { return pixel.a == kOpaque; });
}

void Image::premultiply() {
    for (Color& pixel : std::span(data(), empty() ? 0 : count())) {
        if (pixel.a != kOpaque)
            pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
    }
}

void Image::flipVertically() {
    for (int y = 0; y < height() / 2; ++y)
        std::swap_ranges(&at(0, y), &at(0, y) + width(), &at(0, height() - 1 - y));
}

void Image::paste(int x, int y, const Image& part) {
    for (int row = 0; row < part.height(); ++row)
        std::copy_n(part.data() + part.index(0, row), part.width(), data() + index(x, y + row));
}

} // namespace engine
