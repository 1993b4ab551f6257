/*
 * Keeps batches of bubbles rising while the layer is on stage. The layer creates each bubble and
 * hands it to the factory, whose event at the end of the rise makes the layer shake the bubble,
 * fade it and remove it. A tap takes another way out: it plays the burst, and the end of that
 * movement removes the bubble.
 */
#include "screens/menu/map/BubbleLayer.h"

#include "engine/actions/Actions.h"
#include "korvlib/random/Random.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"

#include <cmath>

namespace UI {

using namespace engine;

namespace {

constexpr std::string_view kExplosionMovement = "explosion";
constexpr float kExplosionSpeed = 0.8f;

constexpr int kFewestAtOnce = 2;
constexpr int kMostAtOnce = 6;
constexpr float kBatchSeconds = 2.2f;
constexpr float kShakeSeconds = 3;
constexpr float kFadeSeconds = 0.3f;

// Bubbles rise from a strip along the bottom edge to a band near the top, which reaches above the screen.
constexpr float kStartStripHeight = 20;
// With the top edge at 800, the band starts at 600 and is 400 high, so it ends at 1000.
constexpr float kEndBandBelowTop = 200;
constexpr float kEndBandHeight = 400;

FlotageFactory::Settings bubbleSettings() {
    const float right = std::trunc(Utils::ScreenHelper::getRightX());
    const float top = std::trunc(Utils::ScreenHelper::getTopY());
    return {.startArea = {{0, 0}, {right, kStartStripHeight}},
            .endArea = {{0, top - kEndBandBelowTop}, {right, kEndBandHeight}},
            .minScaleTenths = 4,
            .maxScaleTenths = 12,
            .minSeconds = 10,
            .maxSeconds = 15,
            .controlSpread = 10,
            .fadeOutAtEnd = false};
}

} // namespace

Bubble* Bubble::create() {
    auto* bubble = engine::create<Bubble>("main_scence_bubble");
    if (!bubble)
        return nullptr;
    bubble->animation().setMovementCallback([](Armature& self, MovementEvent event, const std::string& movement) {
        // The start of the burst is reported here too, and removing the bubble then would hide the
        // burst. The shake ends without removing anything.
        if (event != MovementEvent::Start && movement == kExplosionMovement)
            self.removeFromParent();
    });
    return bubble;
}

bool Bubble::onClicked() {
    explode();
    return true;
}

void Bubble::explode() {
    animation().setSpeedScale(kExplosionSpeed);
    animation().play(kExplosionMovement);
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::BurstBubble);
}

// One that is bursting just as it arrives stays burst.
void Bubble::shake() {
    if (animation().movementName() != kExplosionMovement)
        animation().play("shake");
}

// Connected once for the layer's life, since entering can happen again.
BubbleLayer::BubbleLayer() : m_factory(bubbleSettings()) {
    m_factory.moveEndedEvent.connect(this, &BubbleLayer::onMoveAnimationEnd);
}

void BubbleLayer::onEnter() {
    Layer::onEnter();
    addBubble(kFewestAtOnce);
    schedule(&BubbleLayer::addBubbleSelector, kBatchSeconds);
}

// Stops the timer that onEnter starts, so that entering again does not leave two running.
void BubbleLayer::onExit() {
    Layer::onExit();
    unscheduleAll();
}

void BubbleLayer::addBubbleSelector() {
    addBubble(Korvlib::Random::getValue(kFewestAtOnce, kMostAtOnce));
}

void BubbleLayer::addBubble(int count) {
    for (int added = 0; added < count; ++added) {
        Bubble* bubble = Bubble::create();
        m_factory.doAction(bubble);
        addChild(bubble);
    }
}

// The cast holds because addBubble gives the factory nothing but bubbles. An untapped bubble is
// gone 3.3 seconds after its rise: 3 of waiting and 0.3 of fading.
void BubbleLayer::onMoveAnimationEnd(Node* node) {
    auto& bubble = static_cast<Bubble&>(*node);
    bubble.stopAllActions();
    bubble.shake();
    bubble.runAction(act::sequence({act::wait(kShakeSeconds), act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

} // namespace UI
