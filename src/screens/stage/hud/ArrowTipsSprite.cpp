/*
 * Moves the arrow up by a third of its height and back, 1.4 seconds a round, until the count of
 * rounds equals the limit.
 */
#include "screens/stage/hud/ArrowTipsSprite.h"

#include "engine/actions/Actions.h"

#include <cmath>
#include <utility>

namespace UI {

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kRestSeconds = 0.2f;

} // namespace

ArrowTipsSprite::ArrowTipsSprite() {
    setFile(kPicture);
}

void ArrowTipsSprite::setHandStand(bool upsideDown) {
    // The scale is negated on a change only; doing it twice for the same value would turn the
    // arrow back.
    if (std::exchange(m_handStand, upsideDown) != upsideDown)
        setScaleY(-scaleY());
}

void ArrowTipsSprite::doAction() {
    m_roundsDone = 0;
    const Point rise{0, std::trunc(contentSize().height / 3)};
    runAction(act::repeatForever(
        act::sequence({act::moveBy(kMoveSeconds, rise), act::wait(kRestSeconds), act::moveBy(kMoveSeconds, -rise),
                       act::wait(kRestSeconds), act::call(this, &ArrowTipsSprite::countRound)})));
}

void ArrowTipsSprite::countRound() {
    // The first value compared is 1, so a limit of 0 or less is not met.
    if (++m_roundsDone == m_repeat)
        removeFromParent();
}

} // namespace UI
