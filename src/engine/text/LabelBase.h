// What all labels share: a UTF-8 text, broken into lines and aligned. A label is anchored at its centre, and its
// content size is that of its lines, right after every change. An empty text has no size.
#pragma once

#include "engine/scene/Node.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Any node that shows a text. Ask with dynamic_cast.
class TextHolder {
public:
    virtual void setString(std::string_view text) = 0;
    virtual std::string string() const = 0;

protected:
    ~TextHolder() = default;
};

enum class TextAlignment { Left, Center, Right };

class LabelBase : public Node, public TextHolder {
public:
    void setString(std::string_view text) override;
    std::string string() const override { return m_text; }

    // Of the lines within the label's width. Left to begin with.
    void setAlignment(TextAlignment alignment);

    // Gives the label this width, and as many lines as its text then needs. 0 frees the width again.
    void setWrapWidth(float width);

    // A label that would be wider shows its text smaller. 0 is no limit.
    void setMaxWidth(float width);

protected:
    struct PlacedCharacter {
        char32_t character;
        Point corner; // The upper-left corner of its cell.
    };

    LabelBase();

    virtual float advanceOf(char32_t character) const = 0;
    virtual float lineHeight() const = 0;

    // To be called when the answers to the two above have changed.
    void layOut();

    std::span<const PlacedCharacter> characters() const { return m_characters; }

    // What the maximum width has made of the font's size: 1 or less.
    float shrink() const { return m_shrink; }

private:
    std::string m_text;
    std::vector<PlacedCharacter> m_characters;
    TextAlignment m_alignment = TextAlignment::Left;
    float m_wrapWidth = 0;
    float m_maxWidth = 0;
    float m_shrink = 1;
};

} // namespace engine
