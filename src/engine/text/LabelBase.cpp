/*
 * Each setter stores its value and runs layOut(), which breaks the text and places every character
 * again; setString() skips this for an unchanged text. The measures come from the derived class.
 */
#include "engine/text/LabelBase.h"

#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

float indent(TextAlignment alignment, float spareWidth) {
    switch (alignment) {
    case TextAlignment::Left: return 0;
    case TextAlignment::Center: return spareWidth / 2;
    case TextAlignment::Right: return spareWidth;
    }
    return 0;
}

} // namespace

LabelBase::LabelBase() {
    setAnchor(kAnchorCenter);
}

void LabelBase::setString(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void LabelBase::setAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    layOut();
}

void LabelBase::setWrapWidth(float width) {
    m_wrapWidth = width;
    layOut();
}

void LabelBase::setMaxWidth(float width) {
    m_maxWidth = width;
    layOut();
}

void LabelBase::layOut() {
    std::u32string text = utf8::decode(m_text);
    // Drops tabs, carriage returns and the like, but keeps line feeds for breakLines().
    std::erase_if(text, [](char32_t character) { return character < U' ' && character != U'\n'; });
    const auto lines = breakLines(text, m_wrapWidth, [this](char32_t character) { return advanceOf(character); });

    // Starts from the wrap width, so short lines do not narrow the label.
    Size size{m_wrapWidth, lineHeight() * static_cast<float>(lines.size())};
    for (const TextLine& line : lines)
        size.width = std::max(size.width, line.width);
    // A width of 200 under a maximum of 100 gives 0.5. Lines are broken at full size, and only
    // positions and content size are scaled, so shrinking does not move the breaks.
    m_shrink = m_maxWidth > 0 && size.width > m_maxWidth ? m_maxWidth / size.width : 1;

    m_characters.clear();
    // y points up, so the first line starts at the full height.
    Point corner{0, size.height};
    for (const TextLine& line : lines) {
        corner.x = indent(m_alignment, size.width - line.width);
        for (const char32_t character : line.characters) {
            m_characters.push_back({character, corner * m_shrink});
            corner.x += advanceOf(character);
        }
        corner.y -= lineHeight();
    }
    setContentSize(size * m_shrink);
}

} // namespace engine
