/*
 * Decides whether a touch on a control counts. The ancestors are searched for a table, whose
 * window the touch must start in, and a release must be close enough to the start to be a click.
 * TouchSprite does its own registering and scaling, while TableCellButton puts the same two tests
 * in front of Button's handling.
 */
#include "ui/touch/CellControls.h"

#include "engine/controls/TableView.h"
#include "ui/touch/Touchable.h"

namespace UI {

using namespace engine;

namespace {

bool isInSight(const Node& node, const Touch& touch) {
    const engine::TableView* table = getTable(node);
    return !table || table->containsWorldPoint(touch.location());
}

} // namespace

engine::TableView* getTable(const Node& node) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* table = dynamic_cast<engine::TableView*>(ancestor))
            return table;
    }
    return nullptr;
}

void TouchSprite::setTouchPriority(int priority) {
    // Kept here as well, because onEnter registers with the stored value each time.
    m_touchPriority = priority;
    TouchDispatcher::shared().setPriority(*this, priority);
}

bool TouchSprite::spriteInVisiableRect(const Touch& touch) const {
    return isInSight(*this, touch);
}

void TouchSprite::onEnter() {
    Sprite::onEnter();
    TouchDispatcher::shared().add(*this, m_touchPriority, m_swallow);
}

void TouchSprite::onExit() {
    TouchDispatcher::shared().remove(*this);
    Sprite::onExit();
}

bool TouchSprite::onTouchBegan(Touch& touch) {
    if (!m_touchEnable || !containsPoint(touch) || !spriteVisiable() || !spriteInVisiableRect(touch))
        return false;
    setScale(m_highlightScale);
    return true;
}

void TouchSprite::onTouchMoved(Touch& touch) {
    // Coming back does not restore the highlight, but a release there can still click, since
    // onTouchEnded tests the point afresh.
    if (!containsPoint(touch))
        setScale(m_normalScale);
}

void TouchSprite::onTouchEnded(Touch& touch) {
    // Restored before the event fires, so that a listener finds the sprite at its normal scale.
    setScale(m_normalScale);
    if (containsPoint(touch) && isWithinClickDistance(touch))
        clickedEvent.fire(true);
}

void TableCellButton::registerWithTouchDispatcher() {
    TouchDispatcher::shared().add(*this, touchPriority(), Swallow::No);
}

bool TableCellButton::onTouchBegan(Touch& touch) {
    return isInSight(*this, touch) && Button::onTouchBegan(touch);
}

void TableCellButton::onTouchEnded(Touch& touch) {
    // A release after a drag bypasses Button's handling, so cancelPush has to end the push
    // instead.
    if (isWithinClickDistance(touch))
        Button::onTouchEnded(touch);
    else
        cancelPush();
}

} // namespace UI
