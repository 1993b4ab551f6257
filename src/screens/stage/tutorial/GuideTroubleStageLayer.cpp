/*
 * Runs the trouble-maker tutorial as a chain of steps. m_step names the step in progress, and
 * whatever ends it calls onTroubleStepEnd(), which clears the panel or chart and starts the next.
 * That call comes from a tap on a panel, from the customer's arrival or the tap on him, or, for
 * the mood chart, from a touch on the layer itself.
 */
#include "screens/stage/tutorial/GuideTroubleStageLayer.h"

#include "engine/render/TextureCache.h"
#include "korvlib/text/StringHelper.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"

namespace UI {

using namespace engine;

namespace {

constexpr const char* kMoodChart = "img/GameScene/guide_trouble_mood.png";

constexpr Tag kTipsTag = 4369;
constexpr Tag kHandTag = 4660;
constexpr Point kHandOffset{40, 45};

} // namespace

GuideTroubleStageLayer* GuideTroubleStageLayer::create(int roundIndex, const Model::ResourceConfig& config) {
    return engine::create<GuideTroubleStageLayer>(roundIndex, config);
}

GuideTroubleStageLayer::GuideTroubleStageLayer() : GuideStageLayer(kTipsTag) {}

GuideTroubleStageLayer::~GuideTroubleStageLayer() {
    // The children go before the purge, since textures they still use would not count as unused.
    removeAllChildren();
    TextureCache::shared().removeUnused();
}

bool GuideTroubleStageLayer::init(int roundIndex, const Model::ResourceConfig& config) {
    // Needed for the chart step, which ends through onTouchBegan().
    setTouchEnabled(true);
    // The chart comes late in the tutorial, so a tutorial without it does not start.
    SpriteFrame::fromFile(kMoodChart);
    return GuideStageLayer::init(roundIndex, config);
}

// The chart is a plain sprite without a click event, so the layer listens in its place. In other
// steps the touch does nothing here, and false leaves it unclaimed.
bool GuideTroubleStageLayer::onTouchBegan(Touch& /*touch*/) {
    if (m_step == Step::Mood)
        onTroubleStepEnd();
    return false;
}

// Each case names the step that has just ended, so the method it calls must set m_step anew;
// otherwise the next event would start the same step again.
void GuideTroubleStageLayer::onTroubleStepEnd() {
    removeTips();
    switch (m_step) {
    case Step::Mystical: return doTroubleEntance();
    case Step::Entrance: return doTroubleClickGuider();
    case Step::ClickGuide: return doSingbleTroubleGame();
    case Step::Game: return doTroubleGuideSuccess();
    case Step::Success: return doMoodTips1();
    case Step::MoodTips1: return doMood();
    case Step::Mood: return doMoodTips2();
    case Step::MoodTips2: return raiseFinish();
    }
}

void GuideTroubleStageLayer::doShowMystical() {
    say(Step::Mystical, "guide_mystical_tips", _GuiderStatus::Mystical).setGuiderName(localized("guider_mystical"));
}

void GuideTroubleStageLayer::doTroubleEntance() {
    m_step = Step::Entrance;
    m_customer = TroubleCustomerSprite::create(getB2Helper());
    if (!m_customer)
        return;
    // Both events can share one handler because they come in different steps: the arrival ends
    // Entrance, the tap ends Game.
    m_customer->clickedEvent.connect(this, &GuideTroubleStageLayer::onTroubleStepEnd);
    m_customer->entranceDoneEvent.connect(this, &GuideTroubleStageLayer::onTroubleStepEnd);
    addCustomer(*m_customer);
    // Tapped away too early, he would not be there when the script asks for the tap.
    m_customer->setTouchable(false);
}

void GuideTroubleStageLayer::doTroubleClickGuider() {
    holdStage();
    if (Armature* hand = createTappingHand()) {
        hand->setAnchor(kAnchorCenter);
        // The hand is his child, so this is in his own coordinates: an anchor at (60, 0) puts it
        // at (100, 45).
        hand->setPosition(m_customer->anchorInPoints() + kHandOffset);
        m_customer->addChild(hand, 0, kHandTag);
    }
    say(Step::ClickGuide, "guide_click_trouble");
}

void GuideTroubleStageLayer::doSingbleTroubleGame() {
    m_step = Step::Game;
    m_customer->removeChildByTag(kHandTag);
    m_customer->setTouchable(true);
    releaseStage();
}

void GuideTroubleStageLayer::doTroubleGuideSuccess() {
    // No later step releases the stage, so it stays still to the end of the tutorial.
    holdStage();
    say(Step::Success, "guide_trouble_success", _GuiderStatus::RobotCorrect);
}

void GuideTroubleStageLayer::doMood() {
    m_step = Step::Mood;
    addChart(kMoodChart);
}

GuideTips& GuideTroubleStageLayer::say(Step step, std::string_view messageKey, _GuiderStatus status) {
    m_step = step;
    GuideTips& tips = addRobotTips(messageKey, status);
    tips.clickedEvent.connect(this, &GuideTroubleStageLayer::onTroubleStepEnd);
    return tips;
}

} // namespace UI
