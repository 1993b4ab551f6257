// Draws characters of typefaces. Each is rasterised once, for the pixels of the display, into textures that all labels
// share, so that neighbouring labels are one GL call. Nobody keeps a place in the atlas: when it is full it starts
// over.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <compare>
#include <map>

namespace engine {

class Typeface;
struct DrawContext;

// Lengths are points.
struct GlyphStyle {
    const Typeface* typeface = nullptr;
    float size = 0;
    float spread = 0;
};

class GlyphAtlas {
public:
    static GlyphAtlas& shared();

    // `pen` is on the baseline. Unless the context scales or turns it, the glyph is put on whole pixels.
    void draw(const DrawContext& context, const GlyphStyle& style, char32_t character, Point pen);

private:
    struct Key {
        char32_t character;
        int size;
        int spread;
        const Typeface* typeface;

        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr): tidy 14 sees a 0 here
    };

    struct Glyph {
        Ref<Texture> page; // Null for a blank.
        Rect uv;
        Rect box; // In pixels from the pen.
    };

    const Glyph& find(const Key& key);
    PixelRect allocate(int width, int height);
    void startPage();

    std::map<Key, Glyph> m_glyphs;
    Ref<Texture> m_page;
    int m_pageCount = 0;
    PixelRect m_shelf; // The part of the current row that is taken.
};

} // namespace engine
