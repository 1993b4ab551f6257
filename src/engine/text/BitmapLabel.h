// A label whose characters are pictures, from a bitmap font or a character map. A character that the font lacks, as in
// a text from the server, is set in the text font instead, white with a dark outline.
#pragma once

#include "engine/text/BitmapFont.h"
#include "engine/text/LabelBase.h"

#include <string>
#include <string_view>

namespace engine {

class BitmapLabel : public LabelBase {
public:
    // Never null: throws MissingAsset, naming the font or its page, when either cannot be read.
    static BitmapLabel* create(std::string_view text, std::string_view fontFile);

    // These throw MissingAsset, and change nothing, when the file cannot be read. A label without a font shows nothing.
    void setFontFile(std::string_view path);
    void setCharMap(std::string_view path, Size cell, char32_t first);

    const std::string& fontFile() const { return m_fontFile; }

protected:
    float advanceOf(char32_t character) const override;
    float lineHeight() const override;
    void draw(const DrawContext& context) override;

private:
    void setFont(BitmapFont& font, std::string_view path);
    float standInSize() const;
    void drawStandIn(const DrawContext& context, const PlacedCharacter& placed) const;

    Ref<BitmapFont> m_font;
    std::string m_fontFile;
};

} // namespace engine
