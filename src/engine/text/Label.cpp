/*
 * Draws the text in up to three passes through the glyph atlas, from back to front: shadow,
 * outline, then the characters themselves. Changes of font or size run layOut() because they alter
 * the advances; bold, outline and shadow only take effect in draw() and leave the layout as it is.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace engine {

namespace {

// What bold adds to each side of a stroke, in ems.
constexpr float kBoldSpread = 0.016f;

} // namespace

Label* Label::create(std::string_view text, std::string_view font, float fontSize) {
    auto* label = make<Label>();
    label->setFont(font);
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

void Label::setFont(std::string_view font) {
    m_typeface = &Typeface::load(font);
    layOut();
}

bool Label::setFontIfPresent(std::string_view font) {
    const Typeface* typeface = Typeface::find(font);
    if (!typeface)
        return false;
    m_typeface = typeface;
    layOut();
    return true;
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    layOut();
}

void Label::setOutline(Color color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::setShadow(Color color, Point offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
}

float Label::advanceOf(char32_t character) const {
    return m_typeface ? m_typeface->advance(character) * m_fontSize : 0;
}

float Label::lineHeight() const {
    return m_typeface ? m_typeface->lineHeight() * m_fontSize : 0;
}

void Label::draw(const DrawContext& context) {
    if (!m_typeface)
        return;
    // Takes only the alpha of the node's colour, so the shadow and the outline fade with the node
    // but keep their own hues.
    const Color opacity = kWhite.withAlpha(context.color.a);
    // Bold at 24 points adds 0.384 to each side; an outline of 2 then spreads by 2.384, so that it
    // still shows 2 beyond the bold stroke.
    const float weight = m_bold ? kBoldSpread * m_fontSize : 0;
    drawCharacters({context.transform, m_shadowColor * opacity}, weight + m_outlineWidth, m_shadowOffset);
    drawCharacters({context.transform, m_outlineColor * opacity}, weight + m_outlineWidth, {});
    drawCharacters(context, weight, {});
}

void Label::drawCharacters(const DrawContext& context, float spread, Point offset) const {
    // The default colours of shadow and outline are transparent, which ends their passes here.
    if (context.color.a == 0)
        return;
    const GlyphStyle style{m_typeface, m_fontSize * shrink(), spread * shrink()};
    // The typeface's ascent is in ems, so the size turns it into the distance from the cell's top
    // to the baseline.
    const Point toPen = offset - Point{0, m_typeface->ascent() * style.size};
    for (const PlacedCharacter& placed : characters())
        GlyphAtlas::shared().draw(context, style, placed.character, placed.corner + toPen);
}

} // namespace engine
