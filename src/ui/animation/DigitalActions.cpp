/*
 * Drives labels and sprites from the progress t that an action is given. The counter and the frame
 * change only write to their target, whereas the ghost and the heartbeat set something up in
 * startWithTarget that stop must undo, even when the action is cut short.
 */
#include "ui/animation/DigitalActions.h"

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>
#include <cmath>

namespace UI {

using namespace engine;

namespace {

constexpr float kAlmostDone = 0.99f;
constexpr float kGhostScale = 1.6f;
constexpr float kBeatScale = 1.4f;
constexpr float kBeatPeak = 0.7f;

// The node's centre in its parent's coordinates: at (100, 50), with size 40 by 20 and its anchor
// at the lower left corner, that is (120, 60).
Point centerOf(const Node& node) {
    return node.position() - node.anchorInPoints() + node.contentSize().center();
}

} // namespace

void DigitalBeatingAction::update(float t) {
    constexpr std::int64_t kSteps = 1000;
    // Widened before subtracting, as two distant ints can differ by more than an int holds.
    const std::int64_t span = std::int64_t{m_toValue} - m_fromValue;
    if (auto* label = dynamic_cast<TextHolder*>(target()))
        label->setString(std::to_string(m_fromValue + span * static_cast<std::int64_t>(t * kSteps) / kSteps));
}

Action* DigitalBeatingAction::copy() const {
    return make<DigitalBeatingAction>(duration(), m_fromValue, m_toValue);
}

Action* DigitalBeatingAction::reverse() const {
    return make<DigitalBeatingAction>(duration(), m_toValue, m_fromValue);
}

void DigitalEnlargeAndFadeOutAction::startWithTarget(Node& target) {
    Action::startWithTarget(target);
    const auto* label = dynamic_cast<BitmapLabel*>(&target);
    if (!label || !label->parent())
        return;
    m_ghostLabel = BitmapLabel::create(label->string(), label->fontFile());
    m_ghostLabel->setPosition(centerOf(*label));
    // A sibling of the label, not its child, because centerOf answers in the parent's coordinates.
    label->parent()->addChild(m_ghostLabel);
}

void DigitalEnlargeAndFadeOutAction::update(float t) {
    if (t > kAlmostDone)
        removeGhost();
    if (m_ghostLabel) {
        // A t below 0 would push the opacity past what a byte holds, hence the clamp; a t above 1
        // finds the ghost already gone.
        m_ghostLabel->setOpacity(static_cast<std::uint8_t>(kOpaque * (1 - std::max(t, 0.0f))));
        m_ghostLabel->setScale(std::lerp(1.0f, kGhostScale, t));
    }
}

void DigitalEnlargeAndFadeOutAction::stop() {
    removeGhost();
    Action::stop();
}

void DigitalEnlargeAndFadeOutAction::removeGhost() {
    // The member is emptied first, so the second call, from stop after update, does nothing; the
    // local reference keeps the ghost alive while it is detached.
    if (const Ref<Node> ghost = std::exchange(m_ghostLabel, nullptr))
        ghost->removeFromParent();
}

// A beat that starts during another finds the anchor already centred, and leaves the restoring to that one.
void DigitalHeartBeatAction::startWithTarget(Node& target) {
    Action::startWithTarget(target);
    m_startScale = target.scaleX();
    m_savedAnchor = target.anchor();
    m_savedPosition = target.position();
    m_movedAnchor = m_savedAnchor != kAnchorCenter;
    // Must precede setAnchor, since centerOf reads the old anchor; together they leave an unscaled
    // node where it was.
    target.setPosition(centerOf(target));
    target.setAnchor(kAnchorCenter);
}

void DigitalHeartBeatAction::update(float t) {
    // Both halves meet at 1.4 when t is 0.7; on the way down, t = 0.85 gives 1.2.
    target()->setScale(t < kBeatPeak ? std::lerp(m_startScale, kBeatScale, t / kBeatPeak)
                                     : std::lerp(1.0f, kBeatScale, (1 - t) / (1 - kBeatPeak)));
}

void DigitalHeartBeatAction::stop() {
    if (target() && m_movedAnchor) {
        target()->setAnchor(m_savedAnchor);
        target()->Node::setPosition(m_savedPosition);
    }
    Action::stop();
}

void ChangeFrameAction::update(float) {
    // The name is looked up when the action runs, so the frame has to be in the cache by then.
    if (auto* sprite = dynamic_cast<Sprite*>(target()))
        sprite->setFrameIfPresent(SpriteFrameCache::shared().find(m_frameName));
}

Action* ChangeFrameAction::copy() const {
    return make<ChangeFrameAction>(m_frameName);
}

} // namespace UI
