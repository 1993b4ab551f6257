/*
 * Wraps and measures the text first, because its height decides how tall the scrolled content must
 * be.
 */
#include "ui/text/KORVScrollLabel.h"

#include "engine/controls/ScrollView.h"

#include <algorithm>

namespace UI {

using namespace engine;

KORVScrollLabel::KORVScrollLabel(std::string_view text, std::string_view fontName, float fontSize,
                                 TextAlignment alignment, Size viewSize)
    : m_label(make<Label>()) {
    m_label->setFont(fontName);
    m_label->setFontSize(fontSize);
    m_label->setWrapWidth(viewSize.width);
    m_label->setAlignment(alignment);
    m_label->setString(text);

    // At least the window's height, so that a short text hangs from the top of the window instead
    // of its foot.
    const float height = std::max(m_label->contentSize().height, viewSize.height);
    m_label->setAnchor({0, 1});
    m_label->setPositionY(height);

    auto* scrollView = make<ScrollView>(viewSize);
    scrollView->setDirection(ScrollDirection::Vertical);
    scrollView->container().setContentSize({viewSize.width, height});
    scrollView->container().addChild(m_label);
    // Offset 0 shows the foot of the content, so the top needs a negative one: a text 300 high in
    // a window of 200 starts at -100.
    scrollView->setContentOffset({0, viewSize.height - height});
    addChild(scrollView);
}

} // namespace UI
