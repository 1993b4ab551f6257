#include "screens/minigames/flowers/FlowerLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "rules/minigames/FlowerValleyGame.h"
#include "screens/minigames/flowers/FlowerValleyUILayer.h"
#include "ui/animation/Decorations.h"
#include "ui/resources/SharedAssets.h"
#include "ui/touch/TouchPriority.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace UI {

using namespace engine;

namespace {

enum FlowerColor { Red = 1, Blue = 2 };

constexpr std::array kFlowerPictures{"icon_flower_red", "icon_flower_blue", "icon_flower_yellow"};
constexpr const char* kRingPicture = "icon_cicle";
constexpr int kDigits = 10; // A flower's number is one digit.

SpriteFrame* pictureOf(std::string_view name) {
    return frameOf(kFlowerValleySheet, fmt::format("img/FlowerValley/{}.png", name));
}

Sprite* spriteAt(Point position, std::string_view name) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(*pictureOf(name));
    sprite->setPosition(position);
    return sprite;
}

Sprite* createFlower(Point position, int color) {
    return spriteAt(position, kFlowerPictures[color == Red ? 0 : color == Blue ? 1 : 2]);
}

// Only the whole seconds of the action time count, and at least one.
float calcSpeed(float outerRadius, int milliseconds) {
    const auto seconds = static_cast<float>(std::max(milliseconds / 1000, 1));
    return (outerRadius - FlowerLayer::kInnerRadius) * static_cast<float>(Director::shared().frameInterval()) / seconds;
}

} // namespace

FlowerLayer::FlowerLayer(const Model::FlowerWave& wave)
    : m_center{static_cast<float>(wave.positionX), static_cast<float>(wave.positionY)},
      m_currentRadius(static_cast<float>(wave.externalRadius)), m_speed(calcSpeed(m_currentRadius, wave.actionTime)),
      m_texture(make<RenderTexture>(contentSize(), Director::shared().pixelsPerPoint())),
      m_ring(spriteAt(m_center, kRingPicture)) {
    setTouchPriority(kGaugePriority);
    setTouchEnabled(true);

    Sprite* flower = createFlower(m_center, wave.innerColor);
    flower->addChild(spriteAt(flower->contentSize().center(), fmt::format("number_{}", wave.number)));
    m_texture->addChild(flower);
    m_texture->addChild(m_ring);
    m_texture->setPosition(contentSize().center());
    addChild(m_texture);
    updateTexture();
    scheduleUpdate();
}

void FlowerLayer::checkPictures() {
    for (const char* flower : kFlowerPictures)
        pictureOf(flower);
    pictureOf(kRingPicture);
    for (int digit = 0; digit < kDigits; ++digit)
        pictureOf(fmt::format("number_{}", digit));
}

float FlowerLayer::getDis() const {
    return std::abs(std::trunc(m_currentRadius - kInnerRadius));
}

void FlowerLayer::update(float) {
    m_currentRadius = std::max(m_currentRadius - m_speed, 0.0f);
    if (m_currentRadius == 0)
        removeFromParent();
    else
        updateTexture();
}

void FlowerLayer::updateTexture() {
    if (const float halfWidth = m_ring->contentSize().width / 2; halfWidth > 0)
        m_ring->setScale(m_currentRadius / halfWidth);
}

// A flower counts once: it takes no further touch while its result plays.
bool FlowerLayer::onTouchBegan(Touch& touch) {
    if (distance(convertToLocal(touch.location()), m_center) >= kInnerRadius)
        return false;
    unscheduleUpdate();
    setTouchEnabled(false);
    touchedEvent.fire(this);
    return true;
}

void FlowerLayer::playResult(std::string_view armatureName) {
    m_texture->setVisible(false);
    RemoveSelfArmatrue* burst = RemoveSelfArmatrue::create(armatureName);
    if (!burst)
        return removeFromParent();
    burst->setPosition(m_center);
    burst->finishedEvent.connect(this, [this] { removeFromParent(); });
    burst->animation().playByIndex(0);
    addChild(burst);
}

} // namespace UI
