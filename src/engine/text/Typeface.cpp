#include "engine/text/Typeface.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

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

// Owns FreeType, which in turn owns every face.
class TypefaceLibrary {
public:
    TypefaceLibrary() { FT_Init_FreeType(&m_library); }
    ~TypefaceLibrary() { FT_Done_FreeType(m_library); }

    FT_Library handle() const { return m_library; }

    const Typeface& open(std::string_view path) {
        if (const auto known = m_typefaces.find(path); known != m_typefaces.end())
            return known->second;

        FT_Face face = nullptr;
        if (!files::isAsInstalled(path, files::ReadAfter::Mapped))
            throw MissingAsset(path, files::kNotAsInstalled);
        if (!reachesItsLastTable(path))
            throw MissingAsset(path, "the font is cut short");
        if (FT_New_Face(m_library, files::resolve(path).c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
            if (face)
                FT_Done_Face(face);
            throw MissingAsset(path, "not a readable font");
        }
        const Typeface* fallback = path == kTextFont ? nullptr : &open(kTextFont);
        return m_typefaces.try_emplace(std::string(path), face, fallback).first->second;
    }

private:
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
