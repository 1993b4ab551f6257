/*
 * Moves the player from the row of rounds to the stages of one round, and from there into a game.
 * Both layers are made once and report back through events; choosing a round fills the stage layer
 * and swaps it in, and cancelling swaps back. The chosen round and stage are kept in members until
 * startGame() joins them into the start data.
 */
#include "screens/menu/rounds/RoundChooserScene.h"

#include "data/GameStartData.h"
#include "engine/core/Log.h"
#include "platform/audio/AudioManager.h"
#include "screens/menu/rounds/RoundChooserLayer.h"
#include "screens/menu/rounds/StageChooserLayer.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "screens/stage/scene/GameLoadingScene.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/MissingAsset.h"
#include "ui/scenes/SceneManager.h"

#include <fmt/format.h>

namespace Controller {

using namespace engine;
using UI::LayoutFileHelper;

// Defined here, where both layer types are complete; the header only declares them, and the Refs
// to them have to be destroyed.
RoundChooserScene::RoundChooserScene() = default;
RoundChooserScene::~RoundChooserScene() = default;

void RoundChooserScene::setStage(int round) {
    m_isPreset = true;
    prepare();
    // The stage layer is used next, and it exists only after initUI() has run.
    if (isPrepared())
        tryToChooseStage({.id = round});
}

void RoundChooserScene::initUI() {
    m_roundLayer = &LayoutFileHelper::create<UI::RoundChooserLayer>("ccb/RoundChooserLayer", this);
    m_roundLayer->roundChosenEvent.connect(this, &RoundChooserScene::onRoundChoosedSlot);

    m_stageLayer = &LayoutFileHelper::create<UI::StageChooserLayer>("ccb/StageChooserLayer", this);
    m_stageLayer->cancelEvent.connect(this, &RoundChooserScene::onStageChooserCancelSlot);
    m_stageLayer->stageChosenEvent.connect(this, &RoundChooserScene::onStageChoosedSlot);

    showOnly(m_roundLayer);
    raiseInitUIDoneEvent();
}

// Without clean-up, so that cards which were still gliding come to rest in their places.
void RoundChooserScene::showOnly(Node* view) {
    // The Refs in the members keep the view that is taken out alive until it is shown again.
    m_roundLayer->removeFromParentAndCleanup(false);
    m_stageLayer->removeFromParentAndCleanup(false);
    addChild(view);
}

// A round whose own files are missing is refused alone, with the tip, and the cards stay; the other rounds play.
void RoundChooserScene::tryToChooseStage(const UI::RoundEntry& entry) {
    try {
        m_stageLayer->setRoundInfo(entry);
    } catch (const UI::MissingAsset& missing) {
        UI::reportMissing(fmt::format("round {}", entry.id), missing);
        return;
    }
    // Reached only when the stage layer has accepted the round, so a refused one leaves the
    // earlier choice as it was.
    m_chosenRound = entry.id;
    showOnly(m_stageLayer);
}

void RoundChooserScene::onStageChooserCancelSlot() {
    showOnly(m_roundLayer);
    // After a preset round the row has not been scrolled by the player, so the first cancel moves
    // it to the highest unlocked round. Later cancels leave it where it is.
    if (std::exchange(m_isPreset, false))
        m_roundLayer->setContentOffsetToMaxRound();
}

void RoundChooserScene::onStageChoosedSlot(_stage_id stage) {
    m_chosenStage = static_cast<int>(stage);
    startGame();
}

void RoundChooserScene::startGame() {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::StartGame);
    log::debug("mChoosedRoundIndex = {}, mChoosedStageIndex = {}", m_chosenRound, m_chosenStage);

    Data::GameStartData start;
    start.stage = Data::StageInfo(m_chosenRound, m_chosenStage);
    // The endless stage goes by way of its ranking board, which replaces this scene. Other stages
    // are pushed on top, so this scene stays beneath them.
    if (start.stage.isEverStage()) {
        auto* board = EndlessRankScene::create();
        board->setStart(start);
        SceneManager::sharedSceneManager().replaceScene(board);
    } else {
        SceneManager::sharedSceneManager().pushScene(GameLoadingScene::create(start));
    }
}

} // namespace Controller
