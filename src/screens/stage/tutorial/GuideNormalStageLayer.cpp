/*
 * Leads the player through a chain of steps that is written down in one place, the switch of
 * onNormalStepEnd. Each step records itself in m_step as it starts and then waits for an event: a
 * click on a tip, a bather shown, the customer's entrance, a drop into a pool or a touch on the
 * mood chart. That event calls onNormalStepEnd, which clears the tips and starts the step that
 * follows from m_step. A wrong drop leads through an error tip back to the entrance, with a new
 * customer.
 */
#include "screens/stage/tutorial/GuideNormalStageLayer.h"

#include "engine/render/TextureCache.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/tutorial/GuidePoolLayer.h"

namespace UI {

using namespace engine;

namespace {

constexpr const char* kMoodChart = "img/GameScene/guide_normal_mood.png";

constexpr Tag kTipsTag = 547;

constexpr Tag kFingerTag = 4369;
constexpr int kBehindCustomer = -1;
constexpr float kFingerScale = 1.3f;
constexpr Point kFingerAnchor{1, 1};
constexpr Point kFingerOffset{70, 70};

} // namespace

GuideNormalStageLayer* GuideNormalStageLayer::create(int roundIndex, const Model::ResourceConfig& config) {
    return engine::create<GuideNormalStageLayer>(roundIndex, config);
}

GuideNormalStageLayer::GuideNormalStageLayer() : GuideStageLayer(kTipsTag) {}

GuideNormalStageLayer::~GuideNormalStageLayer() {
    // The children go first, so that the textures they hold are no longer in use when the cache is
    // swept.
    removeAllChildren();
    TextureCache::shared().removeUnused();
}

bool GuideNormalStageLayer::init(int roundIndex, const Model::ResourceConfig& config) {
    setTouchEnabled(true);
    // The chart comes late in the tutorial, so a tutorial without it does not start.
    SpriteFrame::fromFile(kMoodChart);
    return GuideStageLayer::init(roundIndex, config);
}

bool GuideNormalStageLayer::onTouchBegan(Touch& /*touch*/) {
    // The chart has no click event of its own, so a touch anywhere ends this step. The touch is
    // not claimed even then.
    if (m_step == Step::Mood)
        onNormalStepEnd(false);
    return false;
}

void GuideNormalStageLayer::onNormalStepEnd(bool ok) {
    removeTips();
    // Has to come before the switch: the next step may hold the stage again, and after an error
    // letIn replaces m_customer, which would leave the old one paused with nobody to resume it.
    if (m_customer)
        m_customer->resume();

    switch (m_step) {
    case Step::None: return;
    case Step::Introduction: return doShowPoolMan();
    case Step::ManPool:
    case Step::ManError: return doManEntrance();
    case Step::ManEntrance: return doManGuideDrag();
    case Step::ManGuide: return doSingleManGame();
    case Step::ManGame: return ok ? doManSuccessTips() : doManErrorTips();
    case Step::ManSuccess: return doShowPoolWoman();
    case Step::WomanPool:
    case Step::WomanError: return doWomanEntance();
    case Step::WomanEntrance: return doGuideDragWoman();
    case Step::WomanGuide: return doSingleWomanGame();
    case Step::WomanGame: return ok ? doOtherRule() : doWomanErrorTips();
    case Step::OtherRule: return doMoodTips1();
    case Step::MoodTips1: return doMood();
    case Step::Mood: return doMoodTips2();
    case Step::MoodTips2: return raiseFinish();
    }
}

void GuideNormalStageLayer::onDivingCorrectSlot(_game_gender pool) {
    if (pool == _game_gender::None)
        return;
    playNormalSpray(pool);
    onNormalStepEnd(true);
}

// Only sprays. The step ends later, when the customer's status becomes IntoWrongPool. Ending it
// here as well would run the chain twice: the first call goes from ManGame to ManError and its
// tip, the second from ManError to ManEntrance, so the tip would vanish at once.
void GuideNormalStageLayer::onDivingErrorSlot(_game_gender pool) {
    if (pool != _game_gender::None)
        playErrorSpray(pool);
}

void GuideNormalStageLayer::onStatusChanged(_normal_customer_status status) {
    if (status == _normal_customer_status::IntoWrongPool)
        onNormalStepEnd(false);
}

void GuideNormalStageLayer::doManEntrance() {
    letIn(Step::ManEntrance, ManCustomerSprite::create(getB2Helper()));
}

void GuideNormalStageLayer::doWomanEntance() {
    letIn(Step::WomanEntrance, WomanCustomerSprite::create(getB2Helper()));
}

void GuideNormalStageLayer::doManSuccessTips() {
    holdStage();
    say(Step::ManSuccess, "guide_success_pool", _GuiderStatus::RobotCorrect);
}

void GuideNormalStageLayer::doMood() {
    m_step = Step::Mood;
    addChart(kMoodChart);
}

void GuideNormalStageLayer::say(Step step, std::string_view messageKey, _GuiderStatus status) {
    m_step = step;
    addRobotTips(messageKey, status).clickedEvent.connect(this, &GuideNormalStageLayer::onNormalStepEnd);
}

void GuideNormalStageLayer::showPool(Step step, _game_gender pool, _rich_customer_type bather) {
    m_step = step;
    guidePool(pool).batherShownEvent.connect(this, &GuideNormalStageLayer::onNormalStepEnd);
    guidePool(pool).addScenceCustomer({bather});
}

void GuideNormalStageLayer::letIn(Step step, NormalCustomerSprite* customer) {
    m_step = step;
    m_customer = customer;
    if (!customer)
        return;
    // The events are connected before addCustomer, so that none fired while the customer is being
    // added is missed.
    customer->entranceDoneEvent.connect(this, &GuideNormalStageLayer::onNormalStepEnd);
    customer->rightPoolEvent.connect(this, &GuideNormalStageLayer::onDivingCorrectSlot);
    customer->wrongPoolEvent.connect(this, &GuideNormalStageLayer::onDivingErrorSlot);
    customer->statusEvent.connect(this, &GuideNormalStageLayer::onStatusChanged);
    addCustomer(*customer);
}

// Needs the customer that letIn stored in the entrance step before. The step ends with a click on
// the tip, not with a drag.
void GuideNormalStageLayer::guideDrag(Step step) {
    holdStage();
    if (Armature* finger = Armature::createIfPresent("arrow_finger")) {
        // It is drawn pointing to the men's pool.
        const float side = m_customer->getGender() == _game_gender::Man ? 1 : -1;
        // For a man, side is 1 and the finger sits 70 to the right of his anchor; for a woman,
        // side is -1, which mirrors the picture and puts it 70 to the left. With the layer at
        // scale 1 the horizontal scales are 1.3 and -1.3.
        finger->setScaleX(scaleX() * kFingerScale * side);
        finger->setScaleY(scaleY() * kFingerScale);
        finger->setAnchor(kFingerAnchor);
        finger->setPosition(m_customer->anchorInPoints() + Point{kFingerOffset.x * side, kFingerOffset.y});
        finger->animation().playByIndex(0);
        m_customer->addChild(finger, kBehindCustomer, kFingerTag);
    }
    say(step, "guide_drag_customer");
}

void GuideNormalStageLayer::letPlayerDrag(Step step) {
    // From here on a drop ends the step: onDivingCorrectSlot passes true, onStatusChanged false.
    m_step = step;
    m_customer->removeChildByTag(kFingerTag);
    releaseStage();
}

void GuideNormalStageLayer::showError(Step step) {
    holdStage();
    say(step, "guide_error_pool", _GuiderStatus::RobotFailed);
}

} // namespace UI
