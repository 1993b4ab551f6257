/*
 * Handles what is offered around the end of a game: the revival, the two markets, the retry after
 * a network error, a boss's drops and the friends the player has passed. The revival steps share
 * the message layer, where the offer is put up again whenever the game has not come back to life.
 */
#include "data/replies/Status.h"
#include "korvlib/random/Random.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/FriendClient.h"
#include "platform/audio/AudioManager.h"
#include "rules/RegularGame.h"
#include "rules/stages/BossStage.h"
#include "screens/stage/hud/GameUILayer.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/result/BossDisposalLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

using Utils::AudioManager;

namespace {

constexpr int kRetryZOrder = 1002;

} // namespace

Data::Cost GameScene::getResurgenceCondition() const {
    return m_game->getGameData().getResurgenceCost();
}

// Success alone lifts the Failure hold, and does so before the stage layer reacts. After another
// result the game stays held and the offer returns with its cost read afresh. Failed adds the
// connection tip.
void GameScene::onResurgence(Data::_ResurgenceResult result) {
    if (result == Data::_ResurgenceResult::Success) {
        resumeGame(PauseReason::Failure);
        return m_stageLayer->onResurgence();
    }
    m_messageLayer->showResurgence(getResurgenceCondition());
    if (result == Data::_ResurgenceResult::Failed)
        showTips(localized("connect_outtime"));
}

void GameScene::startCoinMarket() {
    SceneManager::sharedSceneManager().openMarket(Market::Coin);
    m_messageLayer->showResurgence(getResurgenceCondition());
}

void GameScene::startDiamondMarket() {
    SceneManager::sharedSceneManager().openMarket(Market::Diamond);
    m_messageLayer->showResurgence(getResurgenceCondition());
}

void GameScene::retryShowGameOverLayer() {
    auto* popUp = UI::ConfirmLayer::createFromLayoutIfPresent(
        localized("net_error_tips"), localized("retry_tips_on_error_net"), localized("confirm"), localized("cancel"));
    if (!popUp)
        return;
    popUp->yesEvent.connect(this, &GameScene::retryCommit);
    popUp->noEvent.connect(this, &GameScene::retryCommit);
    addChild(popUp, kRetryZOrder, Child::RetryPopUp);
}

void GameScene::onBossDead(Model::BossStage* boss) {
    AudioManager& audio = AudioManager::sharedAudioManager();
    audio.stopBackgroundMusic(false);
    audio.stopAllEffects();
    // The ambience timers must go as well: playStageEffect stops all effects, so a sound still due
    // would cut off the boss's death cry.
    stopPlayStageEffect();
    audio.playEffect(AUDIO_ID::BossDie);

    UI::BossDisposalLayer* disposal = m_stageLayer->showDisposalLayer(boss->getBossDrops());
    if (!disposal)
        return;
    disposal->setCurrentStage(m_game->getStageIndex());
    disposal->bindGameData(&m_game->getGameData());
    disposal->endEvent.connect(boss, &Model::BossStage::onUiDisposalFinish);
}

void GameScene::getSurpassFriends() {
    auto* client = engine::make<Model::FriendClient>();
    // Connected before the request goes out, so that no reply can come unheard.
    client->surpassFriendsEvent.connect(this, &GameScene::onSurpassFriends);
    client->postSurpassFriends();
}

void GameScene::onSurpassFriends(const Data::StructFriendInfos& reply) {
    // A failed request leaves the list from the last good reply in place.
    if (reply.status != Data::kStatusSuccess)
        return;
    m_surpassFriends = reply.friends;
    // The score is read as the reply arrives, not as it was when the request went out.
    m_hud->setScore(score());
}

void GameScene::playFairySfx() {
    const std::vector voices{AUDIO_ID::Fairy1, AUDIO_ID::Fairy2, AUDIO_ID::Fairy3};
    AudioManager::sharedAudioManager().playEffect(Korvlib::Random::getRandomValue(voices));
}

} // namespace Controller
