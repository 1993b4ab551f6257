/*
 * Shows one wave as a numbered flower and a ring whose radius falls by a fixed step each frame.
 * The constructor builds the nodes and schedules update, which shrinks the ring until it reaches
 * zero and the layer removes itself. A touch inside the flower stops that schedule and then fires
 * touchedEvent, so that a listener can read getDis on the halted radius and answer with one of the
 * two result animations. The end of that animation removes the layer; without an answer the flower
 * would stay.
 */
#include "screens/minigames/flowers/FlowerLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "rules/minigames/FlowerValleyGame.h"
#include "screens/minigames/flowers/FlowerValleyUILayer.h"
#include "ui/animation/Decorations.h"
#include "ui/resources/LateAsset.h"
#include "ui/touch/TouchPriority.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace UI {

using namespace engine;

namespace {

// A wave's colour number that is neither of these gives a yellow flower in createFlower.
enum FlowerColor { Red = 1, Blue = 2 };

// Flowers open long after their game, which checks them when it opens.
const LateFrame kRedFlower{ShownIn::FlowerValley, kFlowerValleySheet, "img/FlowerValley/icon_flower_red.png"};
const LateFrame kBlueFlower{ShownIn::FlowerValley, kFlowerValleySheet, "img/FlowerValley/icon_flower_blue.png"};
const LateFrame kYellowFlower{ShownIn::FlowerValley, kFlowerValleySheet, "img/FlowerValley/icon_flower_yellow.png"};
const LateFrame kRing{ShownIn::FlowerValley, kFlowerValleySheet, "img/FlowerValley/icon_cicle.png"};

std::string numberName(int /*roundIndex*/, int digit) {
    return fmt::format("img/FlowerValley/number_{}.png", digit);
}

const LateFrames kNumbers{ShownIn::FlowerValley, kFlowerValleySheet, 10, numberName}; // A flower's number is one digit.
const LateArmature kSuccessBurst{ShownIn::FlowerValley, "img/SmallGame/flower_output/flower", "flower"};
const LateArmature kFailureBurst{ShownIn::FlowerValley, "img/SmallGame/flower_error_output/flower_error",
                                 "flower_error"};

Sprite* spriteAt(Point position, SpriteFrame& frame) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(&frame);
    sprite->setPosition(position);
    return sprite;
}

Sprite* createFlower(Point position, int color) {
    return spriteAt(position, (color == Red ? kRedFlower : color == Blue ? kBlueFlower : kYellowFlower).frame());
}

// Only the whole seconds of the action time count, and at least one.
float calcSpeed(float outerRadius, int milliseconds) {
    // Integer division drops the rest: 2900 ms count as 2 s. 500 ms would give 0, which the lower
    // limit raises to 1 and so keeps out of the division.
    const auto seconds = static_cast<float>(std::max(milliseconds / 1000, 1));
    // The step brings the ring to the flower's rim in that time, not to zero: a gap of 150 points,
    // 3 s and a frame of 1/60 s give about 0.83 points a frame.
    return (outerRadius - FlowerLayer::kInnerRadius) * static_cast<float>(Director::shared().frameInterval()) / seconds;
}

} // namespace

// m_speed and m_ring are computed from m_currentRadius and m_center, so the class must go on
// declaring those two first.
FlowerLayer::FlowerLayer(const Model::FlowerWave& wave)
    : m_center{static_cast<float>(wave.positionX), static_cast<float>(wave.positionY)},
      m_currentRadius(static_cast<float>(wave.externalRadius)), m_speed(calcSpeed(m_currentRadius, wave.actionTime)),
      m_texture(make<RenderTexture>(contentSize(), Director::shared().pixelsPerPoint())),
      m_ring(spriteAt(m_center, kRing.frame())) {
    setTouchPriority(kGaugePriority);
    setTouchEnabled(true);

    Sprite* flower = createFlower(m_center, wave.innerColor);
    flower->addChild(spriteAt(flower->contentSize().center(), kNumbers.frame(0, wave.number)));
    m_texture->addChild(flower);
    m_texture->addChild(m_ring);
    m_texture->setPosition(contentSize().center());
    addChild(m_texture);
    // Without this the ring would keep its picture's own size until the first update.
    updateTexture();
    scheduleUpdate();
}

float FlowerLayer::getDis() const {
    return std::abs(std::trunc(m_currentRadius - kInnerRadius));
}

void FlowerLayer::update(float) {
    // The limit makes the comparison with zero exact, however far the last step would overshoot.
    m_currentRadius = std::max(m_currentRadius - m_speed, 0.0f);
    if (m_currentRadius == 0)
        removeFromParent();
    else
        updateTexture();
}

void FlowerLayer::updateTexture() {
    // At scale 1 the ring's radius is half its picture's width, so a radius of 60 on a picture 100
    // wide needs 60 / 50 = 1.2.
    if (const float halfWidth = m_ring->contentSize().width / 2; halfWidth > 0)
        m_ring->setScale(m_currentRadius / halfWidth);
}

// A flower counts once: it takes no further touch while its result plays.
bool FlowerLayer::onTouchBegan(Touch& touch) {
    if (distance(convertToLocal(touch.location()), m_center) >= kInnerRadius)
        return false;
    // Stopped before the event, so that the listener judges the radius at the moment of the touch
    // and no later update removes the flower during its result.
    unscheduleUpdate();
    setTouchEnabled(false);
    touchedEvent.fire(this);
    return true;
}

void FlowerLayer::playSuccessAnimation() {
    playResult(kSuccessBurst);
}

void FlowerLayer::playFailAnimation() {
    playResult(kFailureBurst);
}

// The burst is a child of the layer and not of m_texture, which is hidden here and would hide it
// too.
void FlowerLayer::playResult(const LateArmature& armature) {
    m_texture->setVisible(false);
    auto& burst = armature.create<RemoveSelfArmatrue>();
    burst.setPosition(m_center);
    burst.finishedEvent.connect(this, [this] { removeFromParent(); });
    burst.animation().playByIndex(0);
    addChild(&burst);
}

} // namespace UI
