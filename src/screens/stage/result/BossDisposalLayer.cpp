/*
 * Runs the end of a boss fight as a chain: the chest's chestDoneEvent brings the balance panel and
 * the report, and 2 s later a timer fires endEvent. The round and the game data are read when the
 * chest is done, so both have to be set before that; without setCurrentStage, round 0 is reported.
 */
#include "screens/stage/result/BossDisposalLayer.h"

#include "online/clients/GameClient.h"
#include "rules/scoring/GameData.h"
#include "screens/stage/result/StageBalanceChestLayer.h"
#include "screens/stage/result/StageBalanceLayer.h"

namespace UI {

namespace {

constexpr float kBalanceSeconds = 2;

} // namespace

bool BossDisposalLayer::init(const Data::_coin_numbers_& coins) {
    m_chestLayer = StageBalanceChestLayer::create(coins);
    if (!m_chestLayer)
        return false;
    m_chestLayer->chestDoneEvent.connect(this, &BossDisposalLayer::onChestOpenDone);
    addChild(m_chestLayer);
    return true;
}

// Needs a layer whose init succeeded, since it connects to the chest made there.
void BossDisposalLayer::bindGameData(Data::GameData* data) {
    m_chestLayer->coinPickedEvent.connect(data, &Data::GameData::onPickBossCoin);
    m_gameData = data;
}

void BossDisposalLayer::onChestOpenDone() {
    StageBalanceLayer* balance = StageBalanceLayer::createFromLayoutIfPresent();
    if (balance && m_gameData) {
        balance->setScore(m_gameData->getScoreOriginal());
        balance->setCoin(m_gameData->getCoinOriginal());
        balance->setCombo(m_gameData->getMaxCombo());
    }
    addChild(balance);
    sendStageData();
    scheduleOnce(&BossDisposalLayer::raiseEndEvent, kBalanceSeconds);
}

void BossDisposalLayer::sendStageData() const {
    engine::make<Model::GameClient>()->postStagePassData(m_currentStage);
}

} // namespace UI
