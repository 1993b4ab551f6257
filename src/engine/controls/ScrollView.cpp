/*
 * Moves the container by finger, by fling and by timed animation, with scheduled callbacks doing
 * the work of each frame. While a finger is down, its moves shift the container and measureSpeed
 * turns them into a velocity; release() then hands that velocity to glide(), which runs until both
 * speed and overscroll have died down. After construction, all three ways set the position through
 * moveTo(), so didScroll() follows each change.
 */
#include "engine/controls/ScrollView.h"

#include "engine/controls/Control.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDragThreshold = 10;

// How much of the finger's movement the container follows beyond its limits.
constexpr float kOverscrollGrip = 0.4f;

// The weight of the latest frame in the speed of a fling.
constexpr float kSpeedSmoothing = 0.4f;

// Exponential rates, per second.
constexpr float kFriction = 3;
// Beyond a limit a fling dies much sooner: after 0.1 s about 6% of its speed is left, against 74%
// within the limits.
constexpr float kOverscrollFriction = 28;
constexpr float kSpringBack = 12;

// Exponential decay never reaches zero, so glide() ends once it is below both of these.
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;

} // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : m_container(container ? container : make<Node>()) {
    Node::setContentSize(viewSize);
    if (!container)
        m_container->setContentSize(viewSize);
    // With a zero anchor, the container's position is its lower-left corner, which the offset
    // arithmetic relies on.
    m_container->setIgnoreAnchor(false);
    m_container->setAnchor({});
    m_container->setPosition({});
    addChild(m_container);
    setTouchEnabled(true);
}

// Ends a timed animation but not a glide, which goes on from the new offset.
void ScrollView::setContentOffset(Point offset) {
    unschedule(&ScrollView::animate);
    moveTo(offset);
}

void ScrollView::animateContentOffset(Point offset, float seconds) {
    stopScrolling();
    m_animation = {contentOffset(), offset, seconds};
    schedule(&ScrollView::animate);
}

// Negative where the container is larger than the view, positive where it is smaller: a view of
// 300 gives -700 for a content of 1000, and 100 for one of 200.
Point ScrollView::minOffset() const {
    const Size content = m_container->boundingBox().size;
    return {viewSize().width - content.width, viewSize().height - content.height};
}

void ScrollView::stopScrolling() {
    unschedule(&ScrollView::animate);
    unschedule(&ScrollView::glide);
    m_velocity = {};
}

// A second finger takes over from the first.
bool ScrollView::onTouchBegan(Touch& touch) {
    if (!isHit(*this, touch.location()))
        return false;
    stopScrolling();
    m_touch = &touch;
    m_dragging = false;
    m_draggedThisFrame = {};
    schedule(&ScrollView::measureSpeed);
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (&touch != m_touch)
        return;
    if (!m_dragging && distance(touch.location(), touch.startLocation()) < kDragThreshold)
        return;

    // The first step of a drag counts from where the finger came down, so the distance spent on
    // reaching the threshold is not lost.
    const Point from = std::exchange(m_dragging, true) ? touch.previousLocation() : touch.startLocation();
    const Point step = alongDirection(convertToLocal(touch.location()) - convertToLocal(from));
    m_draggedThisFrame += step;

    const Point wanted = contentOffset() + step;
    const Point held = withinLimits(wanted);
    const Point overscroll = contentOffset() - withinLimits(contentOffset());
    // Only the part beyond the limits is damped. With the limit at 0, a step of 10 from -5 wants 5
    // and ends at 2.
    moveTo(m_bounces ? held + lerp(overscroll, wanted - held, kOverscrollGrip) : held);
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (&touch != m_touch)
        return;
    // Read before release() clears the flag.
    const bool isTap = !m_dragging;
    release();
    if (isTap && containsWorldPoint(touch.location()))
        didTap(m_container->convertToLocal(touch.location()));
}

void ScrollView::onTouchCancelled(Touch& touch) {
    if (&touch == m_touch)
        release();
}

void ScrollView::onExit() {
    if (m_touch)
        release();
    Layer::onExit();
}

void ScrollView::didScroll() {
    if (m_delegate)
        m_delegate->scrollViewDidScroll(*this);
}

void ScrollView::startGlide() {
    schedule(&ScrollView::glide);
}

void ScrollView::drawWithChildren(const DrawContext& own, const DrawContext& forChildren) {
    if (m_clipping)
        Renderer::shared().pushClip(own.transform.apply(localBounds()));
    Layer::drawWithChildren(own, forChildren);
    if (m_clipping)
        Renderer::shared().popClip();
}

void ScrollView::moveTo(Point offset) {
    m_container->setPosition(offset);
    didScroll();
}

// Across the direction of scrolling there are no limits.
Point ScrollView::withinLimits(Point offset) const {
    // Where the container is smaller than the view, the lower limit is cut to 0, since std::clamp
    // needs low <= high.
    const Point low = minOffset();
    Point held{std::clamp(offset.x, std::min(low.x, 0.f), 0.f), std::clamp(offset.y, std::min(low.y, 0.f), 0.f)};
    if (low.y > 0 && restsAtTop())
        held.y = low.y;
    return {m_direction == ScrollDirection::Vertical ? offset.x : held.x,
            m_direction == ScrollDirection::Horizontal ? offset.y : held.y};
}

Point ScrollView::alongDirection(Point vector) const {
    return {m_direction == ScrollDirection::Vertical ? 0 : vector.x,
            m_direction == ScrollDirection::Horizontal ? 0 : vector.y};
}

// Runs after a tap or a cancelled touch too, so a container that was caught beyond its limits
// still springs back.
void ScrollView::release() {
    m_touch = nullptr;
    m_dragging = false;
    unschedule(&ScrollView::measureSpeed);
    startGlide();
}

void ScrollView::measureSpeed(float seconds) {
    // A frame of no length would divide by zero, so its movement waits for the next one. From
    // rest, 20 points in 0.02 s give 1000 per second, of which 400 count at first; a finger held
    // still lets the speed fade.
    if (seconds > 0)
        m_velocity = lerp(m_velocity, std::exchange(m_draggedThisFrame, {}) / seconds, kSpeedSmoothing);
}

void ScrollView::glide(float seconds) {
    const Point wanted = contentOffset() + m_velocity * seconds;
    const Point held = withinLimits(wanted);
    const Point overscroll = m_bounces ? (wanted - held) * std::exp(-kSpringBack * seconds) : Point{};
    m_velocity.x *= std::exp(-(held.x == wanted.x ? kFriction : kOverscrollFriction) * seconds);
    m_velocity.y *= std::exp(-(held.y == wanted.y ? kFriction : kOverscrollFriction) * seconds);

    const bool rests = m_velocity.length() < kRestingSpeed && overscroll.length() < kRestingDistance;
    // Stopping comes before the move, so that a scroll started from didScroll() is not ended here.
    if (rests)
        stopScrolling();
    if (const Point next = rests ? held : held + overscroll; next != contentOffset())
        moveTo(next);
}

void ScrollView::animate(float seconds) {
    m_animation.elapsed += seconds;
    // An animation of zero seconds is over at its first call, before the division below could
    // matter.
    const bool isOver = m_animation.elapsed >= m_animation.seconds;
    if (isOver)
        unschedule(&ScrollView::animate);
    moveTo(isOver ? m_animation.to : lerp(m_animation.from, m_animation.to, m_animation.elapsed / m_animation.seconds));
}

} // namespace engine
