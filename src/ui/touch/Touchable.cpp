/*
 * Follows one touch at a time through m_touchState: touchBegan leaves Idle for Dragging or
 * Pressing, touchMoved may give a press up, and touchEnded goes back to Idle. The dispatcher
 * reaches these through m_delegate, which setTouchable adds and removes. Buttonable takes an
 * enabled touch as a drag, so it decides on the click itself at release.
 */
#include "ui/touch/Touchable.h"

#include "engine/core/Clock.h"

namespace UI {

using namespace engine;

namespace {

constexpr float kClickDistance = 100;
constexpr std::int64_t kLongPressMilliseconds = 500;

} // namespace

bool isWithinClickDistance(const Touch& touch) {
    return distance(touch.startLocation(), touch.location()) <= kClickDistance;
}

void Touchable::setTouchable(bool touchable) {
    // A repeated call stops here, so it neither registers the delegate twice nor drops a gesture
    // under way.
    if (std::exchange(m_touchable, touchable) == touchable)
        return;
    m_touchState = State::Idle;
    if (touchable)
        registTouchDelegate();
    else
        TouchDispatcher::shared().remove(m_delegate);
}

void Touchable::setTouchPriority(int priority) {
    m_touchPriority = priority;
    TouchDispatcher::shared().setPriority(m_delegate, priority);
}

void Touchable::registTouchDelegate() {
    registerAt(m_touchPriority, m_passThrough ? Swallow::No : Swallow::Yes);
}

void Touchable::registerAt(int priority, Swallow swallow) {
    TouchDispatcher::shared().add(m_delegate, priority, swallow);
}

bool Touchable::touchBegan(Touch& touch) {
    if (m_touchState != State::Idle || !touchContains(touch))
        return false;
    // Assigned after onTouchBegan returns, so a resetGesture() made inside that call is
    // overwritten.
    m_touchState = onTouchBegan(touch) ? State::Dragging : State::Pressing;
    m_pressStartTime = clock::milliseconds();
    return true;
}

// A press that slides off is given up for good: the state is Idle, so sliding back does not revive
// it.
void Touchable::touchMoved(Touch& touch) {
    if (m_touchState == State::Dragging)
        onTouchMoved(touch);
    else if (m_touchState == State::Pressing && !touchContains(touch))
        m_touchState = State::Idle;
}

void Touchable::touchEnded(Touch& touch) {
    if (m_touchState == State::Dragging) {
        onTouchEnded(touch);
    } else if (m_touchState == State::Pressing) {
        // Exactly 500 ms is still a click; from 501 on, onLongPress() is asked first.
        const bool heldLong = clock::milliseconds() - m_pressStartTime > kLongPressMilliseconds;
        if (!heldLong || !onLongPress())
            onClicked();
    }
    m_touchState = State::Idle;
}

bool NodeTouchAble::touchContains(const Touch& touch) {
    const Node* node = getTouchNode();
    return node && node->containsWorldPoint(touch.location());
}

void NodeTouchAble::setEnable(bool enabled) {
    const Node* node = getTouchNode();
    // The exchange stands first, so the flag is stored even without a running node, for
    // TouchableNode::onEnter to read.
    if (std::exchange(m_enabled, enabled) != enabled && node && node->isRunning())
        setTouchable(enabled);
}

bool Buttonable::onTouchBegan(Touch&) {
    getTouchNode()->setScale(m_pressedScale);
    return isEnabled();
}

void Buttonable::onTouchMoved(Touch& touch) {
    if (!touchContains(touch))
        getTouchNode()->setScale(1);
}

void Buttonable::onTouchEnded(Touch& touch) {
    getTouchNode()->setScale(1);
    if (isWithinClickDistance(touch) && touchContains(touch))
        clicked();
}

void Buttonable::clicked() {
    clickedEvent.fire(getTouchNode());
}

} // namespace UI
