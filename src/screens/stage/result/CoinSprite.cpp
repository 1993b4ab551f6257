/*
 * Throws one coin, lets it lie and blink, and removes it unless it is picked first. The node stays
 * where it was thrown from and the armature inside it moves, so the coin's place is asked of the
 * armature. Two timers started in init lead to its removal; a pick cancels them and leaves the
 * removal to the rising score.
 */
#include "screens/stage/result/CoinSprite.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "korvlib/random/Random.h"
#include "ui/resources/SharedAssets.h"

#include <array>
#include <cmath>
#include <utility>

namespace UI {

using namespace engine;
using Korvlib::Random;

namespace {

struct CoinLook {
    float scale;
    const char* scoreFrame;
};

// By type.
constexpr std::array<CoinLook, 3> kLooks{{
    {0.5f, "img/BossUI/coin_20.png"},
    {0.7f, "img/BossUI/coin_50.png"},
    {1.0f, "img/BossUI/coin_100.png"},
}};

constexpr int kScatterX = 300;
constexpr int kScatterY = 200;
constexpr Point kAimOffset{50, 150};
constexpr Point kArcLift{0, 200};
constexpr float kLandingShift = -30;
constexpr float kFlightSeconds = 0.6f;
constexpr int kLongestRestTenths = 10;

constexpr float kBlinkDelaySeconds = 1.3f;
constexpr float kBlinkStepSeconds = 0.3f;
constexpr std::uint8_t kBlinkOpacity = 125;
enum class ActionTag { Blink };

// However its blink went, a coin is gone by then.
constexpr float kLastingSeconds = 10;
constexpr float kLastFadeSeconds = 0.5f;

constexpr float kPickedFadeSeconds = 1;
constexpr Point kScoreRise{0, 100};
constexpr float kScoreRiseSeconds = 0.5f;
constexpr float kScoreFadeSeconds = 0.2f;

} // namespace

bool CoinSprite::init(Data::_coin_type_ type) {
    // A type beyond the three looks makes at throw std::out_of_range.
    const CoinLook& look = kLooks.at(static_cast<std::size_t>(type));
    m_type = type;
    m_armature = Armature::createIfPresent("bossgold");
    m_scoreSprite = Sprite::fromFrame(frameOf(kBossSheet, look.scoreFrame));
    if (!m_armature)
        return false;

    m_armature->setScale(look.scale);
    addChild(m_armature);
    m_scoreSprite->setVisible(false);
    addChild(m_scoreSprite);

    doParabolaAction();
    // Counted from the throw, the blink starts at 0.6 + 1.3 = 1.9 s, and its three steps of 0.3 s
    // end at 2.8 s with the coin's removal, well before the timer of 10 s.
    scheduleOnce(&CoinSprite::doBlinkAction, kFlightSeconds + kBlinkDelaySeconds);
    scheduleOnce(&CoinSprite::doFadeOutAction, kLastingSeconds);
    return true;
}

Size CoinSprite::getSize() const {
    return m_armature->contentSize();
}

Point CoinSprite::getWorldPoint() const {
    return convertToWorld(m_armature->position());
}

// The curve lies in the coin's own space, whose origin is where the chest threw it from: it starts there, and the
// chest's place on the screen takes no part in it.
void CoinSprite::doParabolaAction() {
    const Point spot{static_cast<float>(Random::getValue(-kScatterX, kScatterX)),
                     static_cast<float>(Random::getValue(-kScatterY, kScatterY))};
    // For a spot of (100, -50), the crest is (150, 100) / 2 + (0, 200) = (75, 250). With an
    // armature 80 high, the landing is (70, -10).
    const Point crest = (spot + kAimOffset) / 2 + kArcLift;
    const Point landing = spot + Point{kLandingShift, std::trunc(getSize().height / 2)};
    const float rest = static_cast<float>(Random::getValue(kLongestRestTenths)) / 10;
    m_armature->setRotation(0);
    m_armature->runAction(act::sequence(
        {act::spawn({act::bezierTo(kFlightSeconds, {}, crest, landing), act::rotateTo(kFlightSeconds, 0)}),
         act::wait(rest), act::call([this] { m_armature->animation().playByIndex(0); })}));
}

void CoinSprite::doBlinkAction() {
    m_armature->runAction(
        act::sequence({act::fadeTo(kBlinkStepSeconds, kBlinkOpacity), act::fadeTo(kBlinkStepSeconds, kOpaque),
                       act::fadeTo(kBlinkStepSeconds, kBlinkOpacity), act::call(this, &Node::removeFromParent)}),
        ActionTag::Blink);
}

void CoinSprite::doFadeOutAction() {
    runAction(act::fadeOut(kLastFadeSeconds));
    removeFromParent();
}

void CoinSprite::setClicked() {
    if (!std::exchange(m_clicked, true))
        doPopScoreAction();
}

void CoinSprite::doPopScoreAction() {
    // Both ways to an early removal have to be stopped: the timers that have not fired yet, and a
    // blink already running, whose last step would take the coin away under its score.
    unscheduleAll();
    m_armature->stopActionByTag(ActionTag::Blink);
    m_armature->runAction(act::fadeOut(kPickedFadeSeconds));

    m_scoreSprite->setPosition(m_armature->position());
    m_scoreSprite->setVisible(true);
    // The rise and the fade take 0.5 + 0.2 = 0.7 s, and then the whole coin goes, armature
    // included.
    m_scoreSprite->runAction(act::sequence({act::moveBy(kScoreRiseSeconds, kScoreRise), act::fadeOut(kScoreFadeSeconds),
                                            act::call(this, &Node::removeFromParent)}));
}

} // namespace UI
