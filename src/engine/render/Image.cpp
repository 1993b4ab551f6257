#include "engine/render/Image.h"

#include "engine/io/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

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

// What a PNG's header says of its rows: the bits of a pixel, and whether they come in the seven passes of Adam7.
struct PngLayout {
    int bitsPerPixel = 0;
    bool interlaced = false;
};

// Only the combinations of colour type and depth that a PNG may have.
std::optional<PngLayout> pngLayout(std::string_view header) {
    constexpr std::size_t kDepthAt = 24, kColourAt = 25, kCompressionAt = 26, kFilterAt = 27, kInterlaceAt = 28;
    const unsigned depth = bigEndian(header, kDepthAt, 1);
    const unsigned colour = bigEndian(header, kColourAt, 1);
    const unsigned interlace = bigEndian(header, kInterlaceAt, 1);
    if (bigEndian(header, kCompressionAt, 1) != 0 || bigEndian(header, kFilterAt, 1) != 0 || interlace > 1)
        return std::nullopt;
    const bool wholeBytes = depth == 8 || depth == 16;
    const bool anyDepth = depth == 1 || depth == 2 || depth == 4 || wholeBytes;
    int channels = 0;
    if ((colour == 0 && anyDepth) || (colour == 3 && anyDepth && depth != 16)) // Grey, or a palette's index.
        channels = 1;
    else if (colour == 2 && wholeBytes)
        channels = 3;
    else if (colour == 4 && wholeBytes)
        channels = 2;
    else if (colour == 6 && wholeBytes)
        channels = 4;
    if (channels == 0)
        return std::nullopt;
    return PngLayout{channels * static_cast<int>(depth), interlace == 1};
}

// The bytes that the picture's data inflate to: each row a filter byte and its pixels, in each pass.
std::uint64_t pngDataBytes(PixelSize size, PngLayout layout) {
    struct Pass {
        int x, y, stepX, stepY;
    };
    constexpr Pass kWhole[] = {{0, 0, 1, 1}};
    constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t bytes = 0;
    for (const Pass& pass : layout.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole)) {
        const std::uint64_t columns = size.width > pass.x ? (size.width - pass.x + pass.stepX - 1) / pass.stepX : 0;
        const std::uint64_t rows = size.height > pass.y ? (size.height - pass.y + pass.stepY - 1) / pass.stepY : 0;
        if (columns > 0)
            bytes += rows * (1 + (columns * layout.bitsPerPixel + 7) / 8);
    }
    return bytes;
}

// The most that a compressed stream of `bytes` can take. Stored as they are, they grow by 5 bytes in 65,535 and the
// stream's own 6; an encoder that writes fixed codes for all of them, by an eighth. So data beyond this is more than
// the header leaves room for: a header that was made smaller than its picture, which the decoder would only warn of.
std::uint64_t mostCompressedBytes(std::uint64_t bytes) {
    constexpr std::uint64_t kBlockHeaders = 64;
    return bytes + bytes / 8 + kBlockHeaders;
}

// A picture whose rows inflate to no more than this is decoded where it is inspected, at little cost, so that even a
// header made smaller than data that compress well is found there: a picture made 1 x 1 would draw as a point.
constexpr std::uint64_t kDecodedWhereInspected = 4096;

// A PNG is a signature and then chunks, each its length, its type, its data and a checksum of type and data, up to
// IEND; IHDR comes first and the picture's data is in IDAT.
std::string pngFault(std::string_view bytes, PixelSize size, bool withChecksums) {
    constexpr std::size_t kSignature = 8, kFrame = 12, kHeaderLength = 13;
    static const Crc32 crc;
    std::optional<PngLayout> layout;
    std::uint64_t dataBytes = 0;
    bool hasData = false;
    for (std::size_t at = kSignature; at < bytes.size();) {
        if (bytes.size() - at < kFrame)
            return fmt::format("cut short in the chunk at byte {}", at);
        const std::size_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - kFrame)
            return fmt::format("cut short in the chunk {} at byte {}", type, at);
        if (at == kSignature) {
            if (type != "IHDR" || length != kHeaderLength)
                return "no header at byte 8";
            layout = pngLayout(bytes);
            if (!layout)
                return "a colour type, depth or method that no PNG has, in its header at byte 8";
        }
        if (withChecksums && crc.of(bytes.substr(at + 4, length + 4)) != bigEndian(bytes, at + 8 + length, 4))
            return fmt::format("the chunk {} at byte {} fails its checksum", type, at);
        if (type == "IDAT") {
            hasData = true;
            dataBytes += length;
            if (const std::uint64_t most = mostCompressedBytes(pngDataBytes(size, *layout)); dataBytes > most)
                return fmt::format("more data than its header's {} x {} pixels can hold, in the chunk IDAT at byte {}: "
                                   "{} bytes beyond the {} at most",
                                   size.width, size.height, at, dataBytes - most, most);
        }
        if (type == "IEND")
            return hasData ? "" : "no picture data";
        at += kFrame + length;
    }
    return fmt::format("cut short at byte {}, before its end", bytes.size());
}

// The decoder's complaints, warnings as well as errors: a picture that decodes only with a warning is damaged (its
// data do not match its header, or fail their own checksum), and would be drawn as garbage. Nothing goes to the
// decoder's own output; the fault is the caller's to tell.
struct PngReading {
    std::string fault;
    std::vector<png_bytep> rows;
};

[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    static_cast<PngReading*>(png_get_error_ptr(png))->fault = message;
    png_longjmp(png, 1);
}

void pngWarning(png_structp png, png_const_charp message) {
    auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
    if (reading->fault.empty())
        reading->fault = message;
}

// No object with a destructor lives in this frame, which the decoder's errors leave by a long jump.
bool readPng(png_structp png, png_infop info, std::string_view bytes, PixelSize size, Color* pixels,
             PngReading& reading, Image::Checksums checksums) {
    if (setjmp(png_jmpbuf(png)))
        return false;

    struct Source {
        const char* at;
        std::size_t left;
    };
    Source source{bytes.data(), bytes.size()};
    png_set_read_fn(png, &source, [](png_structp reader, png_bytep into, png_size_t count) {
        auto* from = static_cast<Source*>(png_get_io_ptr(reader));
        if (count > from->left)
            png_error(reader, "Read Error: cut short");
        std::memcpy(into, from->at, count);
        from->at += count;
        from->left -= count;
    });
    png_set_benign_errors(png, 0);
    if (checksums == Image::Checksums::Checked) {
        png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    } else {
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }

    png_read_info(png, info);
    if (png_get_image_width(png, info) != png_uint_32(size.width) ||
        png_get_image_height(png, info) != png_uint_32(size.height))
        png_error(png, "a header that differs from the one measured");

    // Whatever the file holds becomes 8-bit RGBA, as the pictures that SDL_image gives are once converted.
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != sizeof(Color) * size.width)
        png_error(png, "rows that are not 8-bit RGBA after conversion");

    for (int row = 0; row < size.height; ++row)
        reading.rows[row] = reinterpret_cast<png_bytep>(pixels + std::ptrdiff_t{row} * size.width);
    png_read_image(png, reading.rows.data());
    // Reads the rest of the data, so that data beyond the rows, or data that fail their checksum, are found.
    png_read_end(png, nullptr);
    return true;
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
    std::string fault = pngFault(bytes, *size, withChecksums);
    if (fault.empty() && pngDataBytes(*size, *pngLayout(bytes)) <= kDecodedWhereInspected)
        decodePng(bytes, *size, &fault);
    return fault.empty() ? Inspection{size, {}} : Inspection{std::nullopt, std::move(fault)};
}

std::optional<Image> Image::decode(std::string_view bytes, std::string* fault, Checksums checksums) {
    const auto refuse = [fault](std::string why) -> std::optional<Image> {
        if (fault)
            *fault = std::move(why);
        return std::nullopt;
    };
    const auto size = measure(bytes);
    if (!size)
        return refuse(fmt::format("no size from 1 to {} pixels in its header", kMaxTextureSide));
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes, *size, fault, checksums);
    if (!hasJpegEnd(bytes))
        return refuse("cut short, before its end marker");

    startCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return refuse(SDL_GetError());
    if (PixelSize{surface->w, surface->h} != *size)
        return refuse("a size that differs from its header's");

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

// Straight into the image's own pixels, so that a picture is held once while it decodes.
std::optional<Image> Image::decodePng(std::string_view bytes, PixelSize size, std::string* fault, Checksums checksums) {
    PngReading reading;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Image image;
    image.m_size = size;
    image.m_pixels.reset(new Color[image.count()]);
    reading.rows.resize(size.height);
    const bool read = info && readPng(png, info, bytes, size, image.data(), reading, checksums);
    png_destroy_read_struct(&png, &info, nullptr);
    if (read && reading.fault.empty())
        return image;
    if (fault)
        *fault = reading.fault.empty() ? "the decoder cannot start" : "the decoder finds it damaged: " + reading.fault;
    return std::nullopt;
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
