/*
 * Measures and draws each character from the bitmap font, or from the text font where the bitmap
 * font has no glyph. advanceOf() and draw() make that choice by the same lookup, so the room that
 * the layout leaves is meant for what is drawn. Both ways to set a font meet in setFont(), which
 * lays the text out again.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/MissingAsset.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace engine {

namespace {

constexpr float kStandInSizePerLine = 0.75f;
constexpr float kStandInOutlineEms = 0.07f;
constexpr Color kStandInOutline = Color::hex(0x402010);

} // namespace

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view fontFile) {
    auto* label = make<BitmapLabel>();
    // The font goes first, so that setString() measures the text with it.
    label->setFontFile(fontFile);
    label->setString(text);
    return label;
}

void BitmapLabel::setFontFile(std::string_view path) {
    setFont(BitmapFont::load(path), path);
}

void BitmapLabel::setCharMap(std::string_view path, Size cell, char32_t first) {
    setFont(BitmapFont::fromCharMap(path, cell, first), path);
}

void BitmapLabel::setFont(BitmapFont& font, std::string_view path) {
    m_font = &font;
    m_fontFile = path;
    layOut();
}

float BitmapLabel::advanceOf(char32_t character) const {
    if (!m_font)
        return 0;
    if (const auto* glyph = m_font->find(character))
        return glyph->advance;
    const Typeface* standIn = Typeface::find(kTextFont);
    return standIn ? standIn->advance(character) * standInSize() : 0;
}

float BitmapLabel::lineHeight() const {
    return m_font ? m_font->lineHeight() : 0;
}

float BitmapLabel::standInSize() const {
    return lineHeight() * kStandInSizePerLine;
}

void BitmapLabel::draw(const DrawContext& context) {
    if (!m_font)
        return;
    for (const PlacedCharacter& placed : characters()) {
        if (const auto* glyph = m_font->find(placed.character)) {
            // The corner was already shrunk by the layout, but the glyph's box is at the font's
            // own size and is shrunk here.
            const Rect box{placed.corner + glyph->box.origin * shrink(), glyph->box.size * shrink()};
            Renderer::shared().drawRect(context, m_font->texture(), box, glyph->uv);
        } else {
            drawStandIn(context, placed);
        }
    }
}

void BitmapLabel::drawStandIn(const DrawContext& context, const PlacedCharacter& placed) const {
    const Typeface* typeface = Typeface::find(kTextFont);
    if (!typeface)
        return;
    const float size = standInSize() * shrink();
    // The corner is the top of the cell and the atlas wants the baseline: an ascent of 30 at a
    // shrink of 0.5 puts the pen 15 lower.
    const Point pen = placed.corner - Point{0, m_font->ascent() * shrink()};
    // The outline is drawn first so that the fill covers its inner part.
    GlyphAtlas::shared().draw({context.transform, kStandInOutline * context.color},
                              {typeface, size, size * kStandInOutlineEms}, placed.character, pen);
    GlyphAtlas::shared().draw(context, {typeface, size}, placed.character, pen);
}

} // namespace engine
