/*
 * Turns touches into a pressed look and handler calls. A touch that begins on the enabled button
 * sets m_pushed, sliding off and back switches m_highlighted, and lifting over the button sends
 * TouchUpInside. Each change of the highlight schedules animatePress(), which moves m_pressDepth
 * between 0 and 1, and drawWithChildren() turns that depth into a scale about the centre.
 */
#include "engine/controls/Button.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.1f;
constexpr Color kHighlightedTint = Color::hex(0xE0E0E0);
constexpr Color kDisabledTint = Color::hex(0x999999);

} // namespace

void Button::setBackground(ControlState state, SpriteFrame* frame) {
    if (!frame)
        return;
    m_backgrounds[static_cast<std::size_t>(state)] = frame;
    // Goes to Node's setter, because the button's own would set m_hasOwnSize and keep later normal
    // backgrounds from sizing it.
    if (state == ControlState::Normal && !m_hasOwnSize)
        Node::setContentSize(frame->size);
}

void Button::setBackground(ControlState state, std::string_view frameName) {
    setBackground(state, &SpriteFrameCache::shared().frame(frameName));
}

void Button::setContentSize(Size size) {
    m_hasOwnSize = true;
    Node::setContentSize(size);
}

void Button::addHandler(ControlEvent events, ControlHandler handler) {
    m_listeners.push_back({events, std::move(handler)});
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    // A button disabled in mid-press forgets the finger, so its lifting sends nothing even if the
    // button is enabled again by then.
    if (!enabled)
        cancelPush();
}

ControlState Button::state() const {
    if (!m_enabled)
        return ControlState::Disabled;
    // Being highlighted wins over being selected, so a selected button still shows that it is
    // pressed.
    if (m_highlighted)
        return ControlState::Highlighted;
    return m_selected ? ControlState::Selected : ControlState::Normal;
}

void Button::cancelPush() {
    m_pushed = false;
    setHighlighted(false);
}

bool Button::onTouchBegan(Touch& touch) {
    if (!m_enabled || !isHit(*this, touch.location()))
        return false;
    m_pushed = true;
    setHighlighted(true);
    send(ControlEvent::TouchDown);
    return true;
}

void Button::onTouchMoved(Touch& touch) {
    setHighlighted(m_pushed && isHit(*this, touch.location()));
}

void Button::onTouchEnded(Touch& touch) {
    // Worked out before cancelPush() clears m_pushed. The reset comes before send(), so handlers
    // find the button already released.
    const bool isClick = m_pushed && isHit(*this, touch.location());
    cancelPush();
    if (isClick)
        send(ControlEvent::TouchUpInside);
}

void Button::onTouchCancelled(Touch&) {
    cancelPush();
}

void Button::onExit() {
    cancelPush();
    // No release animation is left over for when the button enters a scene again.
    m_pressDepth = 0;
    Control::onExit();
}

void Button::setHighlighted(bool highlighted) {
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        schedule(&Button::animatePress);
}

void Button::animatePress(float seconds) {
    const float step = m_highlighted ? seconds / kPressSeconds : -seconds / kReleaseSeconds;
    // A frame of 0.02 s adds 0.4, so a press is complete in three frames. The clamp lands exactly
    // on 0 or 1, which the comparison below relies on.
    m_pressDepth = std::clamp(m_pressDepth + step, 0.f, 1.f);
    if (m_pressDepth == (m_highlighted ? 1 : 0))
        unschedule(&Button::animatePress);
}

// A handler may add handlers, or drop the last reference to the button.
void Button::send(ControlEvent event) {
    keepUntilFrameEnd(this);
    // Loops over a copy, because a handler that adds another may reallocate m_listeners. The new
    // one hears only later events.
    for (const Listener& listener : std::vector(m_listeners)) {
        if (includes(listener.events, event))
            listener.handler(this, event);
    }
}

Color Button::standInTint() const {
    if (background(state()))
        return kWhite;
    if (!m_enabled)
        return kDisabledTint;
    return m_highlighted ? kHighlightedTint : kWhite;
}

void Button::draw(const DrawContext& context) {
    const SpriteFrame* own = background(state());
    if (const SpriteFrame* frame = own ? own : background(ControlState::Normal))
        drawSliced(context, *frame, m_insets, contentSize());
}

void Button::drawWithChildren(const DrawContext& own, const DrawContext& forChildren) {
    const float scale = std::lerp(1.f, m_pressScale, m_pressDepth);
    // Scaling alone would pull the button towards its origin, so the shift puts the centre back:
    // at a width of 100 and a scale of 0.94, the edges move to 3 and 97.
    const Transform pressed =
        own.transform * Transform::translation(contentSize().center() * (1 - scale)) * Transform::scaling(scale, scale);
    const Color tint = standInTint();
    Control::drawWithChildren({pressed, own.color * tint}, {pressed, forChildren.color * tint});
}

} // namespace engine
