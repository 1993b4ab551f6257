// A scalable font file, read through FreeType. Its measures are in ems and unhinted, so a text takes the same room
// on every display. Characters that it lacks come from the text font. Typefaces are opened once and last until
// shutdown.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

namespace engine {

// The asset that stands in for every family name and every missing character.
inline constexpr std::string_view kTextFont = "fonts/FZHTJW--GB1-0.ttf";

// One byte of coverage a pixel, top row first. `left` and `top` lead from the pen to the upper-left corner, y up.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Typeface {
public:
    // `name` is an asset path, or a family name if it has no extension. Throws MissingAsset when the file is missing,
    // cut short or no font.
    static const Typeface& load(std::string_view name);

    // The same, for a font that the caller can do without: null, with an error in the log.
    static const Typeface* find(std::string_view name);

    Typeface(FT_FaceRec_* face, const Typeface* fallback) : m_face(face), m_fallback(fallback) {}

    float ascent() const;
    float lineHeight() const;
    bool hasGlyph(char32_t character) const;
    float advance(char32_t character) const;

    // `spread` thickens every stroke by that many pixels on each side, with round corners.
    GlyphImage rasterize(char32_t character, float pixelsPerEm, float spread) const;

private:
    FT_FaceRec_* faceWith(char32_t character) const;

    FT_FaceRec_* m_face;
    const Typeface* m_fallback;
};

} // namespace engine
