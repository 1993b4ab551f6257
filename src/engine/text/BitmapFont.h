// Characters that are parts of one picture: those of a BMFont text file, or the equal cells of a character map. The
// factories throw MissingAsset when a file is missing or malformed: cut short, with a value outside quotes that is no
// whole number (whether the font uses it or not), or with a number that the font cannot use, such as a character's
// part that is not within its picture or a second page. A page that is missing or damaged is named itself,
// with the font's file and line that name it.
#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class BitmapFont : public Object {
public:
    struct Glyph {
        Rect uv;
        Rect box; // In points from the upper-left corner of the character's cell, y up.
        float advance = 0;
    };

    // Each file is read once.
    static BitmapFont& load(std::string_view path);

    // The cells run in rows from the top left, and stand for `first` and the characters after it.
    static BitmapFont& fromCharMap(std::string_view path, Size cell, char32_t first);

    Texture& texture() const { return *m_texture; }
    float lineHeight() const { return m_lineHeight; }
    float ascent() const { return m_ascent; }

    // Null for a character that the font lacks.
    const Glyph* find(char32_t character) const;

private:
    // What is wrong with the file at `path`, and on which line; empty when it is sound. Throws the refusal of a page.
    std::string parse(std::string_view text, std::string_view path);
    void add(char32_t character, const Rect& part, Point offset, float advance);

    Ref<Texture> m_texture;
    float m_lineHeight = 0;
    float m_ascent = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace engine
