/*
 * Makes each badge in its constructor but adds it to the carrying node only when it is first
 * needed. Its place is worked out from the carrier's content size at each show, so a carrier that
 * is resized needs another show. A plain dot then stays attached and is hidden by visibility,
 * while a badge with text is detached and its member reference keeps it for the next show.
 */
#include "ui/widgets/Badges.h"

#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;

namespace {

constexpr Point kDotAnchor{0.8f, 0.8f};

// The digit 1 is narrow, and looks centred only when it is moved to the left.
constexpr float kLeadingOneShift = 2;

} // namespace

RedDotable::RedDotable() : m_redDot(make<Sprite>()) {
    m_redDot->setFrame(frameOf(kCommonSheet, "img/Common/icon_reddot.png"));
    m_redDot->setAnchor(kDotAnchor);
}

// getNode() is pure virtual here, so the constructor cannot call it; attaching has to wait until
// the derived object exists.
Sprite& RedDotable::attach() {
    if (!m_redDot->parent())
        getNode()->addChild(m_redDot);
    return *m_redDot;
}

void RedDotable::showRedDot() {
    const Size size = getNode()->contentSize();
    attach().setPosition({size.width, size.height});
    m_redDot->setVisible(true);
}

RedDotTipable::RedDotTipable()
    : RedDotTipable({.frame = "img/Common/bg_reddot.9.14_1_14.png",
                     .stretchedPart = {{14, 0}, {1, 29}},
                     .anchor = kDotAnchor,
                     .corner = {1, 1},
                     .padding = 20,
                     .height = 29,
                     .labelDrop = 0}) {}

RedDotTipable::RedDotTipable(const Shape& shape)
    : m_shape(shape), m_tipBackground(commonSlice(shape.frame, shape.stretchedPart)),
      m_tipLabel(BitmapLabel::create("", "fonts/item_cost_number.fnt")) {
    m_tipBackground->setAnchor(shape.anchor);
    // The label is a child of the background, so adding or removing the background takes the label
    // along.
    m_tipBackground->addChild(m_tipLabel);
}

Countable::Countable()
    : RedDotTipable({.frame = "img/Common/bg_count_11_10_1_1.png",
                     .stretchedPart = {{11, 10}, {1, 1}},
                     .anchor = {0.8f, 0.2f},
                     .corner = {1, 0},
                     .padding = 16,
                     .height = 22,
                     .labelDrop = 1.5f}) {}

void RedDotTipable::showRedDotTip(const std::string& text) {
    const Shape& badge = m_shape;
    m_tipLabel->setString(text);
    // A label 30 wide makes a red tip of 50 by 29, or a count of 46 by 22.
    const Size size{m_tipLabel->contentSize().width + badge.padding, badge.height};
    // Any text that begins with 1 is shifted, so 12 moves as 1 does.
    m_tipLabel->setPosition(size.center() - Point{text.starts_with('1') ? kLeadingOneShift : 0, badge.labelDrop});

    const Size carrier = getNode()->contentSize();
    m_tipBackground->setContentSize(size);
    // Corner (1, 0) on a carrier of 80 by 60 gives (80, 0).
    m_tipBackground->setPosition({carrier.width * badge.corner.x, carrier.height * badge.corner.y});
    if (!m_tipBackground->parent())
        getNode()->addChild(m_tipBackground);
}

void RedDotTipable::hideRedDotTip() {
    m_tipBackground->removeFromParent();
}

} // namespace UI
