/*
 * Turns levels of darkness into the opacity of a black layer, and hosts the light switch. A rising
 * level goes to the switch first, and the layer darkens when the switch reports that its warning
 * has played. A falling level cancels pending warnings and takes effect immediately. Clicks on the
 * switch get a sound and are passed on through clickedEvent.
 */
#include "screens/stage/layers/MaskLayer.h"

#include "platform/audio/AudioManager.h"
#include "screens/stage/layers/LightTrigger.h"

namespace UI {

using namespace engine;

namespace {

constexpr int kLightTriggerTag = 273;
constexpr int kPercentPerLevel = 20;
constexpr int kFullDarkOpacity = 250;

} // namespace

MaskLayer::MaskLayer() : ColorLayer(kBlack.withAlpha(0)) {}

Point MaskLayer::getLightTriggerTopPosition() {
    const auto places = Utils::AnimationConfigUtils::shareAnimationConfigUtils().getSceneAnimationAttrList(
        Utils::ANIMATION_ID::LightSwitch);
    if (places.empty())
        return {};
    // Only the first two placements count: with heights 300 and 500 the second is taken, and at
    // equal heights also the second. A single placement is used as it is, and none gives a default
    // point.
    return places.size() == 1 || places[0].position.y > places[1].position.y ? places[0].position : places[1].position;
}

void MaskLayer::showLightTrigeer() {
    LightTrigger* trigger = LightTrigger::create();
    trigger->setTouchPriority(kLightSwitchPriority);
    // The position is read once, here, so it must be set before the switch is shown; setting it
    // later does not move the switch.
    trigger->setPosition(m_lightTriggerPosition);
    addChild(trigger, 0, kLightTriggerTag);
    trigger->clickedEvent.connect(this, &MaskLayer::onClickedSlot);
    trigger->darkLevelEvent.connect(this, &MaskLayer::OnDarkLevelChange);
}

void MaskLayer::dismissLightTrigger() {
    removeChildByTag(kLightTriggerTag);
}

LightTrigger* MaskLayer::getLightTrigger() const {
    return childByTag<LightTrigger>(kLightTriggerTag);
}

bool MaskLayer::lightSwitchTakes(const Touch& touch) const {
    LightTrigger* trigger = getLightTrigger();
    return trigger && trigger->isTouchable() && trigger->touchContains(touch);
}

void MaskLayer::onClickedSlot(bool flag) {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::LightUp);
    clickedEvent.fire(flag);
}

void MaskLayer::onDarkLevelIncrease(int level) {
    // Without a switch there is no warning to wait for, and the level is not applied.
    if (LightTrigger* trigger = getLightTrigger())
        trigger->doDarkIncreaseAction(level);
}

void MaskLayer::onDarkLevelDecrease(int level) {
    if (LightTrigger* trigger = getLightTrigger()) {
        // Pending warnings must go first. One that finished later would announce its higher level
        // and darken the stage again.
        trigger->stopDarkAnimation();
        trigger->setProgress(level);
    }
    OnDarkLevelChange(level);
}

void MaskLayer::OnDarkLevelChange(int level) {
    onDarkChange(level * kPercentPerLevel);
}

void MaskLayer::onDarkChange(int percent) {
    setColor(kBlack);
    // Level 3 is 60 percent and gives opacity 150. Level 5 gives 250, so full darkness still lets
    // a little through.
    changeOpacity(percent * kFullDarkOpacity / 100);
}

void MaskLayer::changeOpacity(int opacity) {
    // A value outside the range leaves the former opacity in place. Without the check the cast to
    // eight bits would wrap it: 300 would become 44.
    if (opacity >= 0 && opacity < kOpaque)
        setOpacity(static_cast<std::uint8_t>(opacity));
}

BaseSceneAnimation* MaskLayer::addScenceAnimation(const Utils::AnimationAttr& attr) {
    BaseSceneAnimation* animation = BaseSceneAnimation::create(attr);
    addChild(animation, attr.zOrder);
    return animation;
}

} // namespace UI
