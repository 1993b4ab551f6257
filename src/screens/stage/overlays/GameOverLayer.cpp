/*
 * Plays a sound and an armature animation as soon as it is constructed, then fires endEvent when
 * the movement reports something other than its start. Listeners connect after construction, in
 * time for that later report.
 */
#include "screens/stage/overlays/GameOverLayer.h"

#include "engine/armature/Armature.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"

namespace UI {

using namespace engine;

namespace {

constexpr const char* kGameOver = "gameover"; // The armature, and its movement.
constexpr Point kAnchor{0.5f, 0.3f};
constexpr float kSpeed = 0.8f;

} // namespace

GameOverLayer::GameOverLayer() : TouchBlocker(kStageOverlayPriority) {
    showGameOver();
}

void GameOverLayer::showGameOver() {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::GameOver);
    Armature* words = Armature::createIfPresent(kGameOver);
    if (!words)
        return;
    words->setAnchor(kAnchor);
    words->setPosition(Utils::ScreenHelper::getCenterPoint());
    words->animation().setSpeedScale(kSpeed);
    words->animation().playByIndex(0);
    words->animation().setMovementCallback([this](Armature& armature, MovementEvent event, const std::string& name) {
        if (event == MovementEvent::Start || name != kGameOver)
            return;
        // Stopping first holds the armature where it is and keeps a looping movement from
        // reporting its end again.
        armature.animation().stop();
        endEvent.fire(false);
    });
    addChild(words);
}

} // namespace UI
