// A wrapped text in a window. One that is taller than the window scrolls, starting at its top.
#pragma once

#include "engine/text/Label.h"

namespace UI {

class KORVScrollLabel : public engine::Node {
public:
    KORVScrollLabel(std::string_view text, std::string_view fontName, float fontSize, engine::TextAlignment alignment,
                    engine::Size viewSize);

    void setTextColor(engine::Color color) { m_label->setColor(color); }

private:
    engine::Label* m_label;
};

} // namespace UI
