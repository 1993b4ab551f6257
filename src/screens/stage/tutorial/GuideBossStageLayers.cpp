/*
 * Runs a boss tutorial as a chain of four steps, in which onBossStepEnd is the one place that
 * moves on. That method is connected to whatever ends a step: a click on a tip, the ice having
 * appeared or broken, the end of the switch's twinkling or a tap on it. The subclasses supply the
 * trick, the cure and the closing tip. A cure has two halves, the robot's tip and then the
 * player's try, and dismissing the tip is what enables the target.
 */
#include "screens/stage/tutorial/GuideBossStageLayers.h"

#include "engine/actions/Actions.h"
#include "screens/stage/boss/BossGuiderTipsFactory.h"
#include "screens/stage/layers/LightTrigger.h"
#include "screens/stage/layers/MaskLayer.h"
#include "screens/stage/pools/PoolSprites.h"
#include "screens/stage/tutorial/GuidePoolLayer.h"

namespace UI {

using namespace engine;

namespace {

constexpr Tag kTipsTag = 4642;
constexpr int kHandZOrder = 1000;

constexpr int kIceBossRound = 0;
// Looked up among the ice block's own children, so it may share its value with kTipsTag.
constexpr Tag kIceHandTag = 4642;
constexpr Point kIceHandPosition{0, 70};

constexpr int kDarkBossRound = 1;
constexpr Tag kSwitchTag = 273;
constexpr Tag kSwitchHandTag = 4370;
constexpr Point kSwitchHandAnchor{0, 0.5f};
constexpr float kSwitchClearance = 16;
constexpr float kDarkTickSeconds = 0.1f;
constexpr float kSecondsToFullDark = 3;
constexpr int kFullDarkOpacity = 250;

} // namespace

GuideBossStageLayer::GuideBossStageLayer(int bossRoundIndex)
    : GuideStageLayer(kTipsTag), m_bossRoundIndex(bossRoundIndex) {}

void GuideBossStageLayer::doBossTips() {
    m_step = Step::BossTips;
    addTips(*BossGuiderTipsFactory::getBossGuiderTips(m_bossRoundIndex))
        .clickedEvent.connect(this, &GuideBossStageLayer::onBossStepEnd);
}

void GuideBossStageLayer::onBossStepEnd() {
    removeTips();
    // m_step moves on before the next step starts, because showCure may call straight back here.
    // Without an ice block, for instance, m_step is already Cure when doRobotGuider calls, so the
    // chain goes on to Finish and the closing tip instead of repeating the cure.
    switch (m_step) {
    case Step::BossTips: m_step = Step::Trick; return showTrick();
    case Step::Trick: m_step = Step::Cure; return showCure();
    case Step::Cure: m_step = Step::Finish; return doFinishTips();
    case Step::Finish: return delayRaiseFinish();
    }
}

void GuideBossStageLayer::sayLast(std::string_view messageKey) {
    addRobotTips(messageKey, _GuiderStatus::RobotCorrect)
        .clickedEvent.connect(this, &GuideBossStageLayer::onBossStepEnd);
}

GuideIceboundBossStageLayer* GuideIceboundBossStageLayer::create(int roundIndex, const Model::ResourceConfig& config) {
    return engine::create<GuideIceboundBossStageLayer>(roundIndex, config);
}

GuideIceboundBossStageLayer::GuideIceboundBossStageLayer() : GuideBossStageLayer(kIceBossRound) {}

void GuideIceboundBossStageLayer::doIceboundTwinkle() {
    GuidePoolLayer& pool = guidePool(_game_gender::Man);
    // Connected before the ice is shown, so that the event is caught however soon it fires.
    pool.iceShownEvent.connect(this, &GuideIceboundBossStageLayer::onBossStepEnd);
    pool.showIceBound();
}

void GuideIceboundBossStageLayer::doRobotGuider() {
    IceboundSprite* block = guidePool(_game_gender::Man).getIceBlock();
    if (!block) {
        onBossStepEnd();
        return;
    }
    if (Armature* hand = createTappingHand()) {
        hand->setScaleX(-1);
        hand->setPosition(kIceHandPosition);
        block->addChild(hand, kHandZOrder, kIceHandTag);
    }
    addRobotTips("guide_ice_guider_tips").clickedEvent.connect(this, &GuideIceboundBossStageLayer::onRobotDismiss);
}

void GuideIceboundBossStageLayer::onRobotDismiss() {
    removeTips();
    // Fetched anew, since the block seen when the tip went up may be gone by the time it is
    // dismissed.
    IceboundSprite* block = guidePool(_game_gender::Man).getIceBlock();
    if (!block) {
        onBossStepEnd();
        return;
    }
    block->removeChildByTag(kIceHandTag);
    block->brokenEvent.connect(this, &GuideIceboundBossStageLayer::onBossStepEnd);
    block->setEnable(true);
}

GuideDarkBossStageLayer* GuideDarkBossStageLayer::create(int roundIndex, const Model::ResourceConfig& config) {
    return engine::create<GuideDarkBossStageLayer>(roundIndex, config);
}

GuideDarkBossStageLayer::GuideDarkBossStageLayer() : GuideBossStageLayer(kDarkBossRound) {}

void GuideDarkBossStageLayer::doLightTriggerTwinkle() {
    schedule(&GuideDarkBossStageLayer::updateDark, kDarkTickSeconds);
    // A dark boss's stage checks the switch's picture as it is prepared.
    ClickedSprite* trigger = ClickedSprite::create(kLightTriggerPicture);
    // Stays disabled through the twinkling and the robot's tip, until onRobotDismiss enables it.
    trigger->setEnable(false);
    trigger->setPosition(MaskLayer::getLightTriggerTopPosition());
    trigger->runAction(
        act::sequence({GuidePoolLayer::getTwinkleAnimation(), act::call(this, &GuideDarkBossStageLayer::onLightShow)}));
    getMaskLayer()->addChild(trigger, 0, kSwitchTag);
}

// Reads the darkness back from the mask's opacity and adds this tick's share of the three seconds.
// Opacity 100 gives 100 * 100 / 250 = 40 percent, and a tick of 0.1 s adds 3.33, cut to 3, so
// onDarkChange gets 43. A tick shorter than 0.03 s would add nothing, so kDarkTickSeconds has to
// stay above that.
void GuideDarkBossStageLayer::updateDark(float seconds) {
    const int percent = getMaskLayer()->opacity() * 100 / kFullDarkOpacity;
    getMaskLayer()->onDarkChange(percent + static_cast<int>(seconds * 100 / kSecondsToFullDark));
}

void GuideDarkBossStageLayer::doRobotTips() {
    ClickedSprite* trigger = lightSwitch();
    if (!trigger) {
        onBossStepEnd();
        return;
    }
    if (Armature* hand = createTappingHand()) {
        hand->setAnchor(kSwitchHandAnchor);
        // The hand is the switch's child, so this position is in the switch's own coordinates: the
        // hand's left edge, at mid-height, meets the switch's anchor.
        hand->setPosition(trigger->anchorInPoints());
        trigger->addChild(hand, kHandZOrder, kSwitchHandTag);
    }
    GuideTips& tips = addRobotTips("guide_dark_guider_tips");
    tips.clickedEvent.connect(this, &GuideDarkBossStageLayer::onRobotDismiss);
    // The panel must not hide what it talks about.
    if (tips.boundingBox().intersects(trigger->boundingBox()))
        tips.setPositionY(trigger->boundingBox().maxY() + kSwitchClearance);
}

void GuideDarkBossStageLayer::onRobotDismiss() {
    removeTips();
    ClickedSprite* trigger = lightSwitch();
    if (!trigger) {
        onBossStepEnd();
        return;
    }
    trigger->removeChildByTag(kSwitchHandTag);
    trigger->clickedEvent.connect(this, [this, trigger] {
        // A further tap belongs to the last tip.
        trigger->setEnable(false);
        onBossStepEnd();
    });
    trigger->setEnable(true);
}

void GuideDarkBossStageLayer::doFinishTips() {
    // Stopped before the mask is cleared for good, or the next tick would start from opacity 0 and
    // darken the stage again behind the last tip.
    unschedule(&GuideDarkBossStageLayer::updateDark);
    getMaskLayer()->setOpacity(0);
    sayLast("guide_dark_finish");
}

ClickedSprite* GuideDarkBossStageLayer::lightSwitch() {
    return getMaskLayer()->childByTag<ClickedSprite>(kSwitchTag);
}

} // namespace UI
