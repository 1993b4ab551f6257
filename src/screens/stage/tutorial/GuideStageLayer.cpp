/*
 * Gives tutorial scripts what they share: a stage they can freeze, a skip button, and panels or
 * charts on the mask layer. A derived class starts its script in doGuide(), shows a step with
 * addRobotTips() or addChart(), clears it with removeTips(), and ends with raiseFinish(). Holding
 * the stage sets a flag that gameResume() respects, so only releaseStage() lets a held stage run
 * again.
 */
#include "screens/stage/tutorial/GuideStageLayer.h"

#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "platform/analytics/LogHelper.h"
#include "screens/stage/customers/BaseCustomerSprite.h"
#include "screens/stage/customers/CustomerLayer.h"
#include "screens/stage/layers/MaskLayer.h"
#include "screens/stage/tutorial/GuidePoolLayer.h"

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr Point kSkipFromTopRight{-100, -100};
constexpr int kSkipZOrder = 1001; // Above the mask layer, with its darkness and its charts.
constexpr float kFinishDelaySeconds = 0.5f;

} // namespace

bool GuideStageLayer::init(int roundIndex, const Model::ResourceConfig& config) {
    // The sheet goes in first, because the trial panel below takes its frames from it.
    SpriteFrameCache::shared().addSheet(kGuideSheet);
    if (!RegularStageLayer::init(Data::StageInfo(roundIndex, 0), config))
        return false;
    // Its steps make their tips from the same pictures, so a tutorial that could not show them does not start.
    ClickedFrameSprite* skip = ClickedFrameSprite::create("guide_skip.png");
    if (!GuideTips::create())
        return false;
    skip->setName("skip");
    skip->setPosition(ScreenHelper::getRightTopPoint() + kSkipFromTopRight);
    skip->setTouchPriority(kGaugePriority);
    skip->clickedEvent.connect(this, &GuideStageLayer::onSkipClickedSlot);
    addChild(skip, kSkipZOrder);
    return true;
}

void GuideStageLayer::addSpriteFrame(const std::string& path) {
    SpriteFrameCache::shared().add(path, &SpriteFrame::fromFile(path));
}

RegularPoolLayer* GuideStageLayer::createPool(_game_gender gender) {
    // Installing this type here is what makes the cast in guidePool() valid.
    RegularPoolLayer* pool = installPool(GuidePoolLayer::create(gender));
    pool->setPoolCustomerLocation(getB2Helper()->getPoolLayerSpriteLocation(gender));
    return pool;
}

// The cast is unchecked and the pool is dereferenced at once, so call this only for a gender whose
// pool createPool() has already built.
GuidePoolLayer& GuideStageLayer::guidePool(_game_gender gender) {
    return static_cast<GuidePoolLayer&>(*getPoolLayer(gender));
}

void GuideStageLayer::gameResume() {
    if (!m_held)
        RegularStageLayer::gameResume();
}

void GuideStageLayer::holdStage() {
    m_held = true;
    gamePause();
}

void GuideStageLayer::releaseStage() {
    // The flag must fall before the call, since gameResume() does nothing while it is set.
    m_held = false;
    gameResume();
}

GuideTips& GuideStageLayer::addTips(GuideTips& tips) {
    getMaskLayer()->addChild(&tips, 0, m_tipsTag);
    return tips;
}

GuideTips& GuideStageLayer::addRobotTips(std::string_view messageKey, _GuiderStatus status) {
    GuideTips& tips = addTips(*GuideTips::create());
    tips.setMessage(localized(messageKey));
    tips.setGuiderStatus(status);
    return tips;
}

void GuideStageLayer::addChart(std::string_view file) {
    Sprite* chart = Sprite::fromFile(file);
    chart->setPosition(ScreenHelper::getCenterPoint());
    // The chart carries the same tag as a panel, so removeTips() need not know which of the two
    // the step showed.
    getMaskLayer()->addChild(chart, 0, m_tipsTag);
}

void GuideStageLayer::removeTips() {
    getMaskLayer()->removeChildByTag(m_tipsTag);
}

void GuideStageLayer::addCustomer(BaseCustomerSprite& customer) {
    customer.setEntrancePosition(getCustomerLayer()->getDoorPosition(_customer_door::Top));
    getCustomerLayer()->addChild(&customer, customer.zOrder(), kCustomerTag);
}

// Gives null when the armature is not loaded, so callers check before placing the hand. The caller
// also chooses the parent and the position.
Armature* GuideStageLayer::createTappingHand() {
    Armature* hand = Armature::createIfPresent("shouzhidianji");
    if (hand)
        hand->animation().playByIndex(0);
    return hand;
}

void GuideStageLayer::delayRaiseFinish() {
    scheduleOnce(&GuideStageLayer::raiseFinish, kFinishDelaySeconds);
}

// Works at whatever step the script is in, and raises the finish at once, without the half second
// of delayRaiseFinish().
void GuideStageLayer::onSkipClickedSlot() {
    Utils::LogHelper::onEvent("skip_guide");
    raiseFinish();
}

} // namespace UI
