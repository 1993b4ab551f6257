// Text with small pictures in it: "::coin::100" is a coin and a number. A piece that only looks like a code is shown
// as text. Both labels lay themselves out around their position.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/LabelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace UI {

// One line, centred on its position.
class LineTextLabel : public engine::Layer {
public:
    explicit LineTextLabel(std::string_view text, engine::Color textColor = engine::kWhite);

    // The text as it was given, less carriage returns.
    std::string string() const;

    // Plain texts and codes, from the left.
    const std::vector<std::string>& pieces() const { return m_pieces; }

private:
    void buildLabels(engine::Color textColor);

    std::vector<std::string> m_pieces;
};

// Lines stacked within a box. The text, though not the pictures, takes the colour that the node has when it is set.
class RichTextLabel : public engine::Layer, public engine::TextHolder {
public:
    enum class Horizontal { Left = 0, Center = 1, Right = 2 };
    enum class Vertical { Top = 0, Center = 1, Bottom = 2 };

    static RichTextLabel* createWithString(std::string_view text);

    void setString(std::string_view text) override;

    // Each line, followed by a line break.
    std::string string() const override;

    void setContentSize(engine::Size size) override;
    void setHorizontalAlignment(Horizontal alignment);
    void setVerticalTextAlignment(Vertical alignment);
    Horizontal getHorizontalAlignment() const { return m_horizontalAlignment; }
    Vertical getVerticalTextAlignment() const { return m_verticalTextAlignment; }

    // Never less than the content size.
    engine::Size getTextSize() const;

private:
    void resolveAlign();

    std::vector<LineTextLabel*> m_lines;
    Horizontal m_horizontalAlignment = Horizontal::Center;
    Vertical m_verticalTextAlignment = Vertical::Center;
    engine::Size m_textSize;
};

} // namespace UI
