/*
 * Ties a picture in a vertical scroll view to the thumb of a scroll bar. HelpScrollLayer turns
 * each scroll into a fraction and fires it, and HelpLayer, once both are bound, connects that
 * event to the bar's setPercent.
 */
#include "screens/menu/settings/HelpScene.h"

#include "ui/resources/SharedAssets.h"
#include "ui/scenes/SceneManager.h"
#include "ui/tables/Tables.h"

namespace UI {

using namespace engine;

namespace {

constexpr Point kThumbTop{5.5f, 378};
constexpr Point kThumbBottom{5.5f, 43};

} // namespace

void HelpScrollLayer::onNodeLoaded(Node*) {
    auto* view = make<UI::ScrollView>(contentSize(), Sprite::fromFile("img/Help/txt_help.png"));
    view->setDelegate(this);
    view->setDirection(ScrollDirection::Vertical);
    view->setContentOffset({0, view->minOffset().y});
    addChild(view);
}

void HelpScrollLayer::scrollViewDidScroll(engine::ScrollView& view) {
    const float top = view.minOffset().y;
    // With a minimum of -600, an offset of -600 gives 0, -150 gives 0.75 and 0 gives 1. A minimum
    // of 0 leaves nothing to divide by, so it counts as the top.
    scrolledEvent.fire(top == 0 ? 0 : (top - view.contentOffset().y) / top);
}

void HelpScrollBar::initPos() {
    // Both ends are measured from the anchor: with one at a height of 200, 378 becomes 178 and 43
    // becomes -157.
    m_startPos = kThumbTop - anchorInPoints();
    m_endPos = kThumbBottom - anchorInPoints();
}

void HelpScrollBar::initBar() {
    m_bar = Sprite::fromFrame(frameOf(kCommonSheet, "img/Common/icon_srcoll.png"));
    addChild(m_bar);
}

void HelpLayer::bind(LayoutBinder& layout) {
    layout.member("m_scrollLayer", m_scrollLayer);
    layout.member("m_scrollBar", m_scrollBar);
    layout.handler("onBtnBackUpInside", this, &HelpLayer::onBtnBackUpInside);
}

void HelpLayer::onNodeLoaded(Node*) {
    m_scrollLayer->scrolledEvent.connect(m_scrollBar, &ScrollBar::setPercent);
}

void HelpLayer::onBtnBackUpInside() {
    Controller::SceneManager::sharedSceneManager().popScene();
}

} // namespace UI
