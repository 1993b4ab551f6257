/*
 * Decides when the game, its picture and its ambience stand still. pauseGame enters a reason in
 * both sets and pauseModel in the model's alone; each part moves again once its own set is empty.
 * Random ambience runs on timers that stop with the picture and start again with it.
 */
#include "korvlib/random/Random.h"
#include "online/clients/TaskClients.h"
#include "platform/analytics/LogHelper.h"
#include "platform/audio/AudioManager.h"
#include "rules/RegularGame.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"
#include "screens/stage/scene/GameScene.h"

namespace Controller {

using engine::ControlEvent;
using Utils::AudioManager;

namespace {

constexpr float kFirstAmbienceDelay = 1;
constexpr float kAmbienceInterval = 15;
// Shorter than the interval, so a sound is played before the next try falls due. Tries come at 1,
// 16 and 31 seconds; a wait of 7 after the first plays at 8.
constexpr int kLongestAmbienceWait = 10;

} // namespace

void GameScene::pauseModel(PauseReason reason) {
    m_modelPauses.insert(reason);
    m_game->pause();
}

// A reason is held once however often it was given, so one resume clears it. With Tutorial and
// Menu both held, resumeGame(Menu) frees the picture but leaves the model waiting for Tutorial.
void GameScene::resumeModel(PauseReason reason) {
    m_modelPauses.erase(reason);
    if (m_modelPauses.empty())
        m_game->resume();
}

void GameScene::pauseGame(PauseReason reason) {
    pauseModel(reason);
    m_stagePauses.insert(reason);
    stopPlayStageEffect();
    getCurrentStageLayer()->gamePause();
}

void GameScene::resumeGame(PauseReason reason) {
    resumeModel(reason);
    m_stagePauses.erase(reason);
    if (!m_stagePauses.empty() || m_messageLayer->isPauseLayerExist())
        return;
    startPlayStageEffect();
    AudioManager::sharedAudioManager().resumeBackgroundMusic();
    AudioManager::sharedAudioManager().resumeAllEffects();
    getCurrentStageLayer()->gameResume();
}

void GameScene::openPauseMenu() {
    // The app can go to the background before the scene is prepared, when there is no game on show
    // to pause.
    if (!isPrepared())
        return;
    m_messageLayer->showPauseLayer();
    pauseGame(PauseReason::Menu);
}

void GameScene::onPauseBtnUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        return playButtonClickedSfx();
    // Anything already in the message layer, such as tips or a result, keeps the button from
    // opening the menu.
    if (!m_messageLayer->children().empty())
        return;
    Model::MissionManager::sharedMissionManager().send();
    openPauseMenu();
}

void GameScene::onBtnResumeUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        return AudioManager::sharedAudioManager().playChangeUISfx();
    // The menu must go first, because resumeGame returns early while a pause layer exists.
    m_messageLayer->removePauseLayer();
    resumeGame(PauseReason::Menu);
}

void GameScene::onBtnExitUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        return AudioManager::sharedAudioManager().playChangeUISfx();
    m_messageLayer->removePauseLayer();
    Utils::LogHelper::stageFailedByPauseBtn(getCurrentStageLayer()->getStageInfo().getStageIndex());
    exitGame();
}

// A menu that is still open keeps the game paused.
void GameScene::onApplicationWillEnterForeground() {
    if (!m_messageLayer->isPauseLayerExist())
        resumeGame(PauseReason::Menu);
    m_messageLayer->showCounter(false);
}

void GameScene::onDiamondLayerHide() {
    // Without this check, hiding a shop that holds nothing could still restart the music and
    // ambience.
    if (m_stagePauses.contains(PauseReason::DiamondShop))
        resumeGame(PauseReason::DiamondShop);
}

// The flush leads to the celebration, whose end resumes the game.
void GameScene::onFullPool(_game_gender pool) {
    if (stageInfo().isBossStage())
        return;
    pauseGame(PauseReason::FullPool);
    m_stageLayer->getPoolLayer(pool)->flushCustomerByFull();
}

void GameScene::startPlayStageEffect() {
    // Cleared first, so that resuming twice does not leave two timers running.
    unschedule(&GameScene::tryPlayStageEffect);
    schedule(&GameScene::tryPlayStageEffect, kAmbienceInterval, kForever, kFirstAmbienceDelay);
}

void GameScene::stopPlayStageEffect() {
    unschedule(&GameScene::tryPlayStageEffect);
    // A sound already drawn has its own timer, which would otherwise go off during the pause.
    unschedule(&GameScene::playStageEffect);
}

void GameScene::tryPlayStageEffect() {
    scheduleOnce(&GameScene::playStageEffect, static_cast<float>(Korvlib::Random::getValue(0, kLongestAmbienceWait)));
}

void GameScene::playStageEffect() {
    AudioManager& audio = AudioManager::sharedAudioManager();
    audio.stopAllEffects();
    if (!audio.getCurStageSfx().empty())
        audio.playEffect(audio.getCurStageSfx());
}

} // namespace Controller
