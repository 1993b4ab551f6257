/*
 * Plays two things side by side once doAnimationDelay has run out: a picture that pops up in the
 * middle and an alarm that pulses over the whole screen. The alarm repeats without end, so the
 * picture's sequence is the clock. Its last step fires endEvent and removes the layer, and the
 * alarm goes with it.
 */
#include "screens/stage/boss/BossTransitionLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"
#include "ui/resources/LateAsset.h"

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

// Shown after a delay, long after the boss's stage was prepared.
const LatePicture kTipPicture{ShownIn::BossStage, "img/GameScene/common/boss_trans_tips.png"};
const LatePicture kAlarmPicture{ShownIn::BossStage, "img/GameScene/common/boss_trans_bg.png"};

constexpr int kAlarmZOrder = -1;
// One pulse takes 0.9 + 0.7 + 0.4 = 2 seconds, so two fit into the picture's sequence.
constexpr float kAlarmRiseSeconds = 0.9f;
constexpr float kAlarmFallSeconds = 0.7f;
constexpr float kAlarmRestSeconds = 0.4f;

// With this wait the picture's steps add up to 4.1 seconds: 1.2 + 0.5 + 0.2 + 0.1 + 1.3 + 0.8. The
// delay given to doAnimationDelay comes on top.
constexpr float kTipDelaySeconds = 1.2f;
constexpr std::uint8_t kTipStartOpacity = 51;
constexpr float kTipStartScale = 0.3f;
constexpr float kTipPopScale = 1.3f;
constexpr float kTipPopSeconds = 0.5f;
constexpr float kTipDipScale = 0.9f;
constexpr float kTipDipSeconds = 0.2f;
constexpr float kTipSettleSeconds = 0.1f;
constexpr float kTipHoldSeconds = 1.3f;
constexpr float kTipFadeSeconds = 0.8f;

} // namespace

BossTransitionLayer* BossTransitionLayer::create() {
    return make<BossTransitionLayer>();
}

void BossTransitionLayer::doAnimationDelay(float delay) {
    scheduleOnce(&BossTransitionLayer::doAnimation, delay);
}

void BossTransitionLayer::doAnimation() {
    addBoss();
    addBackgroud();
}

void BossTransitionLayer::addBoss() {
    Sprite* tip = kTipPicture.sprite();
    tip->setPosition(ScreenHelper::getCenterPoint());
    tip->setScale(kTipStartScale);
    tip->setOpacity(kTipStartOpacity);
    // The starting opacity is not zero, so the picture would show faintly through the wait if it
    // weren't hidden until act::show.
    tip->setVisible(false);
    tip->setCascadeOpacity(true);
    tip->runAction(act::sequence({
        act::wait(kTipDelaySeconds),
        act::show(),
        act::spawn({act::scaleTo(kTipPopSeconds, kTipPopScale), act::fadeTo(kTipPopSeconds, kOpaque)}),
        act::scaleTo(kTipDipSeconds, kTipDipScale),
        act::scaleTo(kTipSettleSeconds, 1),
        act::wait(kTipHoldSeconds),
        act::fadeOut(kTipFadeSeconds),
        act::call(this, &BossTransitionLayer::onAnimationEnd),
    }));
    addChild(tip);
}

void BossTransitionLayer::addBackgroud() {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::BossComing);
    Sprite* alarm = kAlarmPicture.sprite();
    // Stretches each axis by itself to fill the screen: a picture 500 wide on a screen 1000 wide
    // gets 2. The proportions aren't kept.
    alarm->setScaleX(ScreenHelper::getSize().width / alarm->contentSize().width);
    alarm->setScaleY(ScreenHelper::getSize().height / alarm->contentSize().height);
    // Anchored at its lower left corner, the alarm covers the screen from the layer's origin
    // without being given a position.
    alarm->setAnchor({});
    alarm->setOpacity(0);
    alarm->runAction(act::repeatForever(act::sequence(
        {act::fadeTo(kAlarmRiseSeconds, kOpaque), act::fadeTo(kAlarmFallSeconds, 0), act::wait(kAlarmRestSeconds)})));
    // The negative order puts it behind the picture, though it is added later.
    addChild(alarm, kAlarmZOrder);
}

void BossTransitionLayer::onAnimationEnd() {
    // Listeners hear first, because the removal may destroy the layer and endEvent with it.
    endEvent.fire(false);
    removeFromParent();
}

} // namespace UI
