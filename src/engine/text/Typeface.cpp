#include "engine/text/Typeface.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

// FreeType reads a face as it needs it, so a file that was cut short opens as well as a whole one. Its table
// directory says how far the file must reach.
bool reachesItsLastTable(std::string_view path) {
    constexpr std::size_t kTableCountAt = 4, kDirectoryAt = 12, kRecordBytes = 16, kOffsetAt = 8, kLengthAt = 12;
    const std::string header = files::readHead(path, kDirectoryAt).value_or("");
    const std::size_t tables = files::bigEndian(header, kTableCountAt, 2);
    const std::string head = files::readHead(path, kDirectoryAt + tables * kRecordBytes).value_or("");
    std::uintmax_t end = 0;
    for (std::size_t record = kDirectoryAt; record + kRecordBytes <= head.size(); record += kRecordBytes) {
        end = std::max<std::uintmax_t>(end, std::uintmax_t{files::bigEndian(head, record + kOffsetAt, 4)} +
                                                files::bigEndian(head, record + kLengthAt, 4));
    }
    return end <= files::sizeOf(path).value_or(0);
}

// A font that FreeType reads a piece at a time as it needs it, into memory of its own. Opened by its path, FreeType
// would map it, and each page that a glyph touches, with the pages cached around it, would count as the game's: for a
// large font, megabytes that it never reads.
class FontFile {
public:
    explicit FontFile(const std::string& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        m_stream.descriptor.value = descriptor;
        const off_t size = descriptor >= 0 ? ::lseek(descriptor, 0, SEEK_END) : -1;
        if (size < 0)
            return;
        m_stream.size = static_cast<unsigned long>(size);
        m_stream.read = &FontFile::read;
        m_stream.close = &FontFile::close;
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() { close(&m_stream); }

    // Null when the file cannot be opened. It must stay while its face does.
    FT_Stream stream() { return m_stream.read ? &m_stream : nullptr; }

private:
    // A read of no bytes asks only whether the offset lies within the file.
    static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (count == 0)
            return offset > stream->size ? 1 : 0;
        unsigned long done = 0;
        while (done < count) {
            const ssize_t got = ::pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<unsigned long>(got);
        }
        return done;
    }

    // FreeType calls it as the face is done with, or when a face could not be opened from it.
    static void close(FT_Stream stream) {
        if (stream->descriptor.value >= 0)
            ::close(static_cast<int>(stream->descriptor.value));
        stream->descriptor.value = -1;
    }

    FT_StreamRec m_stream{};
};

// Owns FreeType, which in turn owns every face, and the files that the faces are read from, which outlive them.
class TypefaceLibrary {
public:
    TypefaceLibrary() { FT_Init_FreeType(&m_library); }
    ~TypefaceLibrary() { FT_Done_FreeType(m_library); }

    FT_Library handle() const { return m_library; }

    const Typeface& open(std::string_view path) {
        if (const auto known = m_typefaces.find(path); known != m_typefaces.end())
            return known->second;

        FT_Face face = nullptr;
        if (!files::isAsInstalled(path))
            throw MissingAsset(path, files::kNotAsInstalled);
        if (!reachesItsLastTable(path))
            throw MissingAsset(path, "the font is cut short");
        auto file = std::make_unique<FontFile>(files::resolve(path).string());
        FT_Open_Args opening{};
        opening.flags = FT_OPEN_STREAM;
        opening.stream = file->stream();
        if (!opening.stream || FT_Open_Face(m_library, &opening, 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
            if (face)
                FT_Done_Face(face);
            throw MissingAsset(path, "not a readable font");
        }
        m_files.push_back(std::move(file));
        const Typeface* fallback = path == kTextFont ? nullptr : &open(kTextFont);
        return m_typefaces.try_emplace(std::string(path), face, fallback).first->second;
    }

private:
    std::vector<std::unique_ptr<FontFile>> m_files; // Destroyed after FreeType, whose faces read them to the end.
    FT_Library m_library = nullptr;
    std::map<std::string, Typeface, std::less<>> m_typefaces;
};

// FreeType's lengths have six bits of fraction.
constexpr float kFixedOne = 64;

FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * kFixedOne);
}

// Adds the rendered glyph's coverage to `image`, which either is empty or reaches at least as far on every side.
void paint(FT_Glyph& glyph, GlyphImage& image) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0)
        return;
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const int width = static_cast<int>(rendered.bitmap.width);
    const int height = static_cast<int>(rendered.bitmap.rows);
    if (image.coverage.empty())
        image = {width, height, rendered.left, rendered.top, std::vector<std::uint8_t>(width * height)};

    const int left = rendered.left - image.left;
    const int top = image.top - rendered.top;
    for (int y = std::max(0, -top); y < std::min(height, image.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(width, image.width - left); ++x) {
            std::uint8_t& pixel = image.coverage[(top + y) * image.width + left + x];
            pixel = std::min(255, pixel + rendered.bitmap.buffer[y * rendered.bitmap.pitch + x]);
        }
    }
}

void paintStroke(FT_Glyph glyph, float radius, GlyphImage& image) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(singleton<TypefaceLibrary>().handle(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, toFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Glyph_Stroke(&glyph, stroker, false) == 0) {
        paint(glyph, image);
        FT_Done_Glyph(glyph);
    }
    FT_Stroker_Done(stroker);
}

} // namespace

const Typeface& Typeface::load(std::string_view name) {
    const bool isFamily = name.find('.') == name.npos;
    return singleton<TypefaceLibrary>().open(isFamily ? kTextFont : name);
}

const Typeface* Typeface::find(std::string_view name) {
    try {
        return &load(name);
    } catch (const MissingAsset& missing) {
        if (isFirstTelling(missing.file()))
            log::error("{}", missing.what());
        return nullptr;
    }
}

float Typeface::ascent() const {
    return static_cast<float>(m_face->ascender) / m_face->units_per_EM;
}

float Typeface::lineHeight() const {
    return static_cast<float>(m_face->ascender - m_face->descender) / m_face->units_per_EM;
}

bool Typeface::hasGlyph(char32_t character) const {
    return FT_Get_Char_Index(faceWith(character), character) != 0;
}

float Typeface::advance(char32_t character) const {
    FT_Face face = faceWith(character);
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face->units_per_EM;
}

GlyphImage Typeface::rasterize(char32_t character, float pixelsPerEm, float spread) const {
    GlyphImage image;
    FT_Face face = faceWith(character);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, toFixed(pixelsPerEm), 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return image;

    if (spread > 0)
        paintStroke(glyph, spread, image);
    paint(glyph, image);
    FT_Done_Glyph(glyph);
    return image;
}

FT_FaceRec_* Typeface::faceWith(char32_t character) const {
    return m_fallback && FT_Get_Char_Index(m_face, character) == 0 ? m_fallback->m_face : m_face;
}

} // namespace engine
