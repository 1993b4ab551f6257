/*
 * Takes a stage from its end to whatever follows it. A loss or a win silences the scene and stores
 * the score, then opens the result panel or, for an endless stage, the board. The panel's buttons
 * lead on through changeStage, which notes the stage to come in m_pendingStage and closes the fog;
 * onCloseFogDone then builds the new scene. Where no panel can be shown, or the player goes back,
 * exitGame leads to the chooser.
 */
#include "online/clients/TaskClients.h"
#include "platform/audio/AudioManager.h"
#include "player/UserDataHelper.h"
#include "rules/RegularGame.h"
#include "rules/stages/BossStage.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/stage/hud/GameUILayer.h"
#include "screens/stage/items/ItemAnimationCenter.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "screens/stage/result/GameResultLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

using namespace engine;
using Data::StageInfo;
using Utils::AudioManager;
using Utils::UserDataHelper;

namespace {

constexpr int kFailureVibration = 2;
constexpr float kBossRetreatSeconds = 2;

// Only the stage is filled in, so nothing else of the running game passes to the next one.
Data::GameStartData startOf(StageInfo stage) {
    Data::GameStartData start;
    start.stage = stage;
    return start;
}

} // namespace

void GameScene::onGameFaild(_GameFailedType cause) {
    pauseGame(PauseReason::Failure);
    AudioManager::sharedAudioManager().vibrate(kFailureVibration);
    if (cause == _GameFailedType::WrongInManPool)
        onErrorCustomerInPool(_game_gender::Man);
    else if (cause == _GameFailedType::WrongInWomanPool)
        onErrorCustomerInPool(_game_gender::Woman);
    else
        dealFaild();
}

// The game stays paused, but the stage has the bathers' flight to show.
void GameScene::onErrorCustomerInPool(_game_gender pool) {
    m_stageLayer->flushCustomerByError(pool);
    // Only the picture's hold is lifted. Failure stays in m_modelPauses, so the rules stand still
    // while the bathers flee. Calling resumeGame here would set the model going again and bring
    // back the ambience.
    m_stagePauses.erase(PauseReason::Failure);
    if (m_stagePauses.empty())
        m_stageLayer->gameResume();
    for (Node* node : m_hud->getNeedBodyNodes())
        m_stageLayer->removeBody(node);
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::TroubleMakerDestroyed);
}

void GameScene::dealFaild() {
    // Silence comes first, since it stops all effects and would cut off the sound played below for
    // an endless stage.
    fallSilent();
    storeScore();
    // An endless stage can only end in failure, so its end is treated as a success, with the board
    // in place of the panel.
    if (!stageInfo().isEverStage())
        return showGameOverLayer();

    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::GameSuccess);
    auto* board = make<EndlessRankScene>();
    board->setEnd(startOf(stageInfo()), score());
    SceneManager::sharedSceneManager().replaceScene(board);
}

// Without its result panel the player would have no way on, so the stage ends at the chooser instead.
void GameScene::showGameOverLayer() {
    if (!m_messageLayer->createResultLayer(this, false, score()))
        exitGame();
}

void GameScene::onRegularStageEnd(Model::RegularStage* stage) {
    m_stageLayer->unbindRegularStage(stage);
    m_itemAnimationCenter->unbindRegularStage(stage);
    dealSucess();
}

void GameScene::onBossStageEnd(Model::BossStage* boss) {
    m_stageLayer->unbindBossStage(boss);
    // The win is dealt with two seconds later, so the score is stored and the panel shown only
    // then.
    scheduleOnce(&GameScene::dealSucess, kBossRetreatSeconds);
}

void GameScene::dealSucess() {
    fallSilent();
    storeScore();

    const StageInfo stage = stageInfo();
    UserDataHelper& saved = UserDataHelper::getInstance();
    // A won boss stage opens the endless section of its own round. It can also open the stage that
    // follows, so one win may unlock two.
    if (stage.isBossStage())
        saved.setMaxStageUnlocked(stage.getStageIndex(), StageInfo::kEverSection);
    if (stage.hasNextStage())
        saved.setMaxStageUnlocked(stage.nextStage().getStageIndex(), stage.nextStage().getSection());

    if (UI::GameResultLayer* panel = m_messageLayer->createResultLayer(this, true, score()))
        panel->setNextButtonVisible(stage.hasNextStage());
    else
        exitGame();
}

// The music is paused, not stopped, so that changeStage can take it up again. Stopping the
// ambience timers keeps a sound already due from breaking the silence.
void GameScene::fallSilent() {
    AudioManager::sharedAudioManager().pauseBackgroundMusic();
    AudioManager::sharedAudioManager().stopAllEffects();
    stopPlayStageEffect();
}

void GameScene::storeScore() const {
    UserDataHelper::getInstance().setStageScore(stageInfo().getStageIndex(), stageInfo().getSection(), score());
}

void GameScene::onGameFinish() {
    Model::MissionManager::sharedMissionManager().send();
}

void GameScene::onNextBtnUpinside(ControlEvent event) {
    // The press makes the click and nothing more. Another event counts as the button's use, here
    // and in the two handlers below.
    if (event == ControlEvent::TouchDown)
        return playButtonClickedSfx();
    if (stageInfo().hasNextStage())
        return changeStage(stageInfo().nextStage());
    m_messageLayer->removeResultLayer();
    exitGame();
}

void GameScene::onRestartBtnUpinside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        return playButtonClickedSfx();
    changeStage(stageInfo());
}

void GameScene::onBackBtnUpinside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        return playButtonClickedSfx();
    exitGame();
}

void GameScene::changeStage(StageInfo stage) {
    AudioManager::sharedAudioManager().resumeBackgroundMusic();
    // Set before the fog closes, because onCloseFogDone reads it to learn where to go.
    m_pendingStage = stage;
    m_messageLayer->removeResultLayer();
    m_messageLayer->closeFog(stage).connect(this, &GameScene::onCloseFogDone);
}

void GameScene::onCloseFogDone() {
    SceneManager& scenes = SceneManager::sharedSceneManager();
    if (!m_pendingStage)
        return scenes.popScene();
    // Stages of one round share its resource file, so a restart or a step within the round keeps
    // it loaded. Going from stage index 2 to 3 lets it go, while 2 to 2 does not.
    if (m_pendingStage->getStageIndex() != m_game->getStageIndex())
        unloadStageResources();
    GameScene* next = GameScene::create(startOf(*m_pendingStage));
    // A stage that cannot be built does not start, and the fog has closed over this one.
    next->prepareFailedEvent.connect(this, [this] { scheduleOnce(&GameScene::exitGame, 0); });
    scenes.replaceScene(next);
}

void GameScene::exitGame() {
    m_pendingStage.reset();
    AudioManager::sharedAudioManager().stopAllEffects();
    AudioManager::sharedAudioManager().stopBackgroundMusic(false);
    auto* chooser = RoundChooserScene::create();
    chooser->setStage(m_game->getStageIndex());
    SceneManager::sharedSceneManager().replaceScene(chooser);
}

} // namespace Controller
