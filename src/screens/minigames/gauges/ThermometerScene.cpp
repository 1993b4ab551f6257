/*
 * Draws a half dial with two coloured zones and swings a needle over it, while the scene runs the
 * rules. The stage's wave restarts the needle through updateThumb. A touch leads to calcResult,
 * which halts the needle and fires resultEvent; the scene then pauses the game, shows a burst and,
 * after a success, schedules resumeGame to ask for the next wave. The needle's rotation runs from
 * 0 at the right to -180 at the left, whereas the sectors are given in positive degrees, so the
 * sign is dropped before the two are compared.
 */
#include "screens/minigames/gauges/ThermometerScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "screens/minigames/gauges/GLESDraw.h"
#include "screens/minigames/gauges/GaugeHost.h"
#include "ui/resources/MissingAsset.h"
#include "ui/touch/TouchPriority.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kDialDegrees = 180;
constexpr float kDialRadius = 150;
constexpr int kSectorSegments = 100;
constexpr float kNextWaveSeconds = 3;

Sprite* centered(Sprite* sprite) {
    if (sprite)
        sprite->setPosition(Director::shared().visibleSize().center());
    return sprite;
}

Sprite* createTransparentSeter(float start, float sweep) {
    const Size screen = Director::shared().visibleSize();
    auto* target = make<RenderTexture>(screen);
    target->paint([&](const DrawContext& context) {
        GLESDraw(context.transform).DrawSector(screen.center(), kDialRadius, start, sweep, kSectorSegments, kWhite);
    });
    return centered(Sprite::fromTexture(target->texture()));
}

// Each of the two render textures turns its picture over, so the sector ends up the right way up.
Sprite* createZoneSprite(std::string_view pictureFile, float start, float sweep) {
    Sprite* picture = centered(Sprite::fromFile(pictureFile));
    Sprite* sector = createTransparentSeter(start, sweep);
    sector->setBlend(kBlendMask);

    auto* target = make<RenderTexture>(Director::shared().visibleSize());
    // The order matters: the sector's mask blend works on what is already in the target, and
    // leaves the picture only where the sector lies.
    target->paint(*picture);
    target->paint(*sector);
    return centered(Sprite::fromTexture(target->texture()));
}

} // namespace

namespace UI {

// The areas are shares of the half dial, so 0.25 gives 45 degrees. The cold zone then covers 0 to
// 45, from the right, and the hot one 135 to 180, up to the left end.
ThermometerLayer::ThermometerLayer(const Model::ThermometerStageConfig& config)
    : m_hotDegrees(config.hotArea * kDialDegrees), m_coldDegrees(config.coldArea * kDialDegrees),
      m_thumb(centered(Sprite::fromFile("img/SmallGame/thumb.png"))) {
    setTouchPriority(kGaugePriority);
    setTouchEnabled(true);
    addChild(createZoneSprite("img/SmallGame/red.jpg", kDialDegrees - m_hotDegrees, m_hotDegrees));
    addChild(createZoneSprite("img/SmallGame/blue.jpg", 0, m_coldDegrees));
    // The needle turns about the middle of its left edge, which sits at the dial's centre, so that
    // it points right at rotation 0.
    m_thumb->setAnchor({0, 0.5f});
    m_thumb->setName("thumb");
    addChild(m_thumb);
    scheduleUpdate();
}

void ThermometerLayer::updateThumb(float milliseconds) {
    // The direction is not reset. If the last swing was clockwise, the first update finds the
    // angle at or above 0, turns the direction round and leaves the needle at 0 for that frame.
    m_thumb->setRotation(0);
    // For 2000 ms and a frame of 1/60 s this is 1.5 degrees a frame. getSpeed only lowers it, so a
    // real crossing takes longer. The time must not be zero.
    m_baseSpeed = static_cast<float>(Director::shared().frameInterval()) * kDialDegrees / milliseconds * 1000;
    m_timedOut = false;
    resume();
}

void ThermometerLayer::timeOut() {
    // Pausing halts the needle; the flag is what makes onTouchBegan skip the judgement.
    m_timedOut = true;
    pause();
}

// Fastest at the ends, and half as fast at the top.
float ThermometerLayer::getSpeed(float angle) const {
    const float degrees = std::abs(std::trunc(angle));
    // The slowing is the same on both sides: 45 and 135 degrees both give 1 - 45 / 180 = 0.75 of
    // the base speed.
    return m_baseSpeed * (1 - std::min(degrees, kDialDegrees - degrees) / kDialDegrees);
}

void ThermometerLayer::update(float) {
    const float speed = getSpeed(m_thumb->rotation());
    const float angle = m_thumb->rotation() + (m_swingsClockwise ? speed : -speed);
    if (angle <= -kDialDegrees || angle >= 0)
        m_swingsClockwise = !m_swingsClockwise;
    // The overshoot is dropped: from -179, a step of 1.5 would reach -180.5, so the needle stops
    // at -180 and swings back in the next frame.
    m_thumb->setRotation(std::clamp(angle, -kDialDegrees, 0.0f));
}

bool ThermometerLayer::onTouchBegan(Touch&) {
    if (!m_timedOut)
        calcResult(m_thumb->rotation());
    return true;
}

void ThermometerLayer::calcResult(float angle) {
    pause();
    const float degrees = std::abs(std::trunc(angle));
    // Whole degrees are compared, and the borders lose. With both zones at 45 degrees, 45.9 is cut
    // to 45 and fails, while 46 to 134 succeed.
    resultEvent.fire(std::trunc(m_coldDegrees) < degrees && degrees < std::trunc(kDialDegrees - m_hotDegrees));
}

} // namespace UI

namespace Controller {

Scene* ThermometerScene::scene() {
    return UI::createOrNull("the thermometer", []() -> Scene& {
        auto* scene = make<Scene>();
        scene->addChild(make<ThermometerScene>());
        return *scene;
    });
}

ThermometerScene::ThermometerScene() {
    gaugeHost::furnish(*this, "SmallGame/Thermometer", [this] { retry(); });
    initGame();
    scheduleUpdate();
}

void ThermometerScene::initGame() {
    m_game.loadConfig();
    Model::ThermometerStage& stage = *m_game.getStage();
    // The zones are laid out once, from the configuration at this point; later waves change only
    // the needle's pace.
    m_gauge = make<UI::ThermometerLayer>(stage.getCurentConfig());
    m_gauge->resultEvent.connect(this, &ThermometerScene::onSubmitResult);
    addChild(m_gauge, 0, gaugeHost::kGaugeTag);

    stage.onWave.connect(this, [this](float actionTime) { m_gauge->updateThumb(actionTime); });
    stage.onTimeOut.connect(this, &ThermometerScene::onTimeout);
    m_game.start();
}

// A next wave that an earlier success is waiting for must not cut into the new game.
void ThermometerScene::retry() {
    unschedule(&ThermometerScene::resumeGame);
    m_game.restart();
}

void ThermometerScene::onTimeout() {
    m_game.pause();
    m_gauge->timeOut();
}

void ThermometerScene::onSubmitResult(bool success) {
    m_game.pause();
    m_bursts.show(*this, success);
    // The game stays paused while the burst plays, until resumeGame.
    if (success)
        scheduleOnce(&ThermometerScene::resumeGame, kNextWaveSeconds);
}

void ThermometerScene::resumeGame() {
    // Resumed first, so that the new wave begins in a running game.
    m_game.resume();
    m_game.getStage()->nextWave(true);
}

} // namespace Controller
