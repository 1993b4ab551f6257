/*
 * Swings the level of a bar up and down after a touch and judges it on release. The stage's wave
 * resets the bar and leaves the game paused; the touch starts the swing and fires resumedEvent, so
 * the game runs on only from then. The release leads to calcResult, which closes the wave, pauses
 * the game through pausedEvent and fires resultEvent, for which the scene shows a burst. No next
 * wave is scheduled here: it is asked for with the gauge's menu item, or the game is restarted
 * with "retry".
 */
#include "screens/minigames/gauges/ThrowSoapScene.h"

#include "engine/controls/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "screens/minigames/gauges/GaugeHost.h"
#include "ui/resources/MissingAsset.h"
#include "ui/touch/TouchPriority.h"

#include <cmath>

using namespace engine;

namespace {

constexpr Size kBarSize{39, 200};
constexpr float kFullLevel = kBarSize.height;
constexpr Color kLightColor{255, 255, 0};
constexpr Color kGoodColor{0, 255, 0};
constexpr Color kHeavyColor{255, 0, 0};
constexpr Point kNextWavePosition{100, 300};
constexpr int kGrillZOrder = 4;
constexpr int kGrillTag = 4;

} // namespace

namespace UI {

EnergyBarLayer::EnergyBarLayer(const Model::EnergyBarStageConfig& config)
    : m_lightArea(config.lightArea), m_heavyArea(config.heavyArea), m_cover(make<ColorLayer>(kBlack, kBarSize)) {
    setTouchPriority(kGaugePriority);
    setTouchEnabled(true);

    auto* menu = make<Menu>();
    menu->addChild(make<TextMenuItem>("next wave", [this](Node*, ControlEvent) { menuNextWaveCallback(); }));
    menu->setPosition(kNextWavePosition);
    addChild(menu);

    Node* bar = createBackground();
    Sprite* grill = Sprite::fromFile("img/SmallGame/shieldGrill.png");
    grill->setAnchor({});
    bar->addChild(grill, kGrillZOrder, kGrillTag);
    // The cover is scaled from its top edge, so shrinking it uncovers the bands from the bottom
    // up.
    m_cover->setAnchor({1, 1});
    bar->addChild(m_cover);
    addChild(bar);
    scheduleUpdate();
}

Node* EnergyBarLayer::createBackground() const {
    auto* bar = make<Layer>();
    bar->setPosition(Director::shared().visibleSize().center());
    // The bands are stacked upwards, and the middle one takes what the other two leave. Shares of
    // 0.3 light and 0.2 heavy give heights of 60, 100 and 40, starting at 0, 60 and 160.
    float bottom = 0;
    for (const auto& [color, share] : {std::pair{kLightColor, m_lightArea},
                                       {kGoodColor, 1 - m_heavyArea - m_lightArea},
                                       {kHeavyColor, m_heavyArea}}) {
        auto* band = make<ColorLayer>(color, Size{kBarSize.width, share * kBarSize.height});
        band->setPositionY(bottom);
        bar->addChild(band);
        bottom += band->contentSize().height;
    }
    return bar;
}

void EnergyBarLayer::updateThumb(float milliseconds) {
    m_level = 0;
    m_swinging = false;
    m_resultGiven = false;
    // A finger still down from the last wave is forgotten, so lifting it can't judge the new one.
    m_touchesOfWave.clear();
    setHealthPercent(0);
    // For 1000 ms and a frame of 1/60 s this is 200 / 60, about 3.33 points a frame.
    m_speed = static_cast<float>(Director::shared().frameInterval()) * kFullLevel / (milliseconds / 1000);
}

void EnergyBarLayer::pauseBar() {
    m_swinging = false;
    pausedEvent.fire(true);
}

void EnergyBarLayer::timeOut() {
    // Set before the pause, so that a finger still down gives no result when it is lifted.
    m_resultGiven = true;
    pauseBar();
}

void EnergyBarLayer::menuNextWaveCallback() {
    // The bar is halted and the game paused before the next wave is asked for, whose updateThumb
    // then clears the level.
    pauseBar();
    nextWaveEvent.fire(true);
}

bool EnergyBarLayer::onTouchBegan(Touch& touch) {
    if (m_resultGiven)
        return false;
    m_touchesOfWave.push_back(&touch);
    // The pace is cut to whole points, so 3.33 becomes 3. Dropping the sign makes each accepted
    // touch start upwards, even if the bar was falling.
    m_velocity = std::abs(std::trunc(m_speed));
    m_swinging = true;
    resumedEvent.fire(true);
    return true;
}

void EnergyBarLayer::onTouchEnded(Touch& touch) {
    // Only a touch that began in this wave counts. With two fingers down, the first to lift gives
    // the result and the second finds it given.
    if (std::erase(m_touchesOfWave, &touch) > 0 && !m_resultGiven)
        calcResult();
}

void EnergyBarLayer::onTouchCancelled(Touch& touch) {
    // A cancelled touch is dropped without a judgement: the bar swings on, and a later touch can
    // still give the result.
    std::erase(m_touchesOfWave, &touch);
}

void EnergyBarLayer::update(float) {
    if (!m_swinging)
        return;
    m_level += m_velocity;
    if (m_level > kFullLevel || m_level < 0) {
        // The level is held at the end that it passed, and the direction turns: 199 + 3 becomes
        // 200, and the next frame goes down to 197.
        m_level = m_level < 0 ? 0 : kFullLevel;
        m_velocity = -m_velocity;
    }
    setHealthPercent(std::fmod(m_level, kFullLevel) / kFullLevel);
}

void EnergyBarLayer::setHealthPercent(float percent) {
    m_healthPercent = percent;
    // At 0 the cover hides the whole bar; at 0.25 it keeps three quarters of its height.
    m_cover->setScaleY(1 - percent);
}

void EnergyBarLayer::calcResult() {
    // Set before any event fires, so that the wave takes no further touch from here on.
    m_resultGiven = true;
    pauseBar();
    // Both borders win: with 0.3 light and 0.2 heavy, 0.3 to 0.8 is a success.
    resultEvent.fire(m_lightArea <= m_healthPercent && m_healthPercent <= 1 - m_heavyArea);
}

} // namespace UI

namespace Controller {

ThrowSoapScene* ThrowSoapScene::create() {
    return UI::createOrNull("the soap throw", []() -> ThrowSoapScene& { return *make<ThrowSoapScene>(); });
}

ThrowSoapScene::ThrowSoapScene() {
    gaugeHost::furnish(*this, "SmallGame/ThrowSoap", [this] { m_game.restart(); });
    initGame();
    scheduleUpdate();
}

void ThrowSoapScene::initGame() {
    m_game.loadConfig();
    Model::EnergyBarStage& stage = *m_game.getStage();
    stage.onWave.connect(this, &ThrowSoapScene::slotCreateEnergyBar);
    stage.onTimeOut.connect(this, &ThrowSoapScene::slotTimeout);

    m_gauge = make<UI::EnergyBarLayer>(stage.getCurentConfig());
    // The handler keeps a reference to the stage, so this same stage must live as long as the
    // gauge can fire.
    m_gauge->nextWaveEvent.connect(this, [&stage] { stage.nextWave(true); });
    m_gauge->resultEvent.connect(this, &ThrowSoapScene::slotSubmitResult);
    m_gauge->pausedEvent.connect(this, [this] { m_game.pause(); });
    m_gauge->resumedEvent.connect(this, [this] { m_game.resume(); });
    addChild(m_gauge, 0, gaugeHost::kGaugeTag);
    // slotCreateEnergyBar uses m_gauge, so no wave may start before the gauge exists.
    m_game.start();
}

void ThrowSoapScene::slotCreateEnergyBar(float actionTime) {
    // The game waits here until a touch on the bar fires resumedEvent.
    m_game.pause();
    m_gauge->updateThumb(actionTime);
}

void ThrowSoapScene::slotTimeout() {
    // This also pauses the game, through pausedEvent.
    m_gauge->timeOut();
    m_bursts.show(*this, false);
}

void ThrowSoapScene::slotSubmitResult(bool success) {
    // calcResult has already paused the game through pausedEvent before it fires the result, so
    // this only repeats it.
    m_game.pause();
    m_bursts.show(*this, success);
}

} // namespace Controller
