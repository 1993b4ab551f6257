// A label in a scalable font, sharp on every display. Its text has the node's colour; an outline and a shadow have
// their own, and take no room in the content size.
#pragma once

#include "engine/text/LabelBase.h"

#include <string_view>

namespace engine {

class Typeface;

class Label : public LabelBase {
public:
    static constexpr float kDefaultFontSize = 24;

    // `font` is an asset path, or a family name; every family, and the empty name, is the text font. Never null:
    // throws MissingAsset when the file is missing, cut short or no font.
    static Label* create(std::string_view text, std::string_view font, float fontSize);

    // Throws MissingAsset, and changes nothing, when the file is no font. A label without a font shows nothing.
    void setFont(std::string_view font);

    // The same for a font that the label can do without: false, with an error in the log, and no change.
    bool setFontIfPresent(std::string_view font);
    void setFontSize(float size);
    float fontSize() const { return m_fontSize; }

    void setBold(bool bold) { m_bold = bold; }
    void setOutline(Color color, float width);
    void setShadow(Color color, Point offset);

protected:
    float advanceOf(char32_t character) const override;
    float lineHeight() const override;
    void draw(const DrawContext& context) override;

private:
    void drawCharacters(const DrawContext& context, float spread, Point offset) const;

    const Typeface* m_typeface = nullptr;
    float m_fontSize = kDefaultFontSize;
    bool m_bold = false;
    Color m_outlineColor = kTransparent;
    float m_outlineWidth = 0;
    Color m_shadowColor = kTransparent;
    Point m_shadowOffset;
};

} // namespace engine
