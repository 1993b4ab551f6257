/*
 * Reports the start, the end and the resurgences of a game to the server, and brings the player's
 * data into line with the replies. A start or resurgence stores the balances from its reply; a
 * result fills the caller's record and then asks for an economy sync. In all three the data is
 * written before doneEvent, so that listeners find it up to date. The result record waits in the
 * client's temporary data between the request and its reply. Stage passes, stage logs and the app
 * start are sent without a handler for an answer.
 */
#include "online/clients/GameClient.h"

#include "online/packages/AppPackages.h"
#include "online/packages/EconomyPackages.h"
#include "online/packages/GamePackages.h"
#include "player/GlobalData.h"
#include "player/StageStatistics.h"

namespace Model {

using namespace WebSocketNS;

namespace {

// Overwrites the record's score and coins with sums of the parts in the reply, and adds the
// ranking. The overtaken players are appended to what the list already holds, so a record should
// be filled once.
void fillResult(Data::GameResultData& result, const Data::StructGameData& reply, const Data::GlobalData& player) {
    const std::uint32_t score = reply.scorePart1 + reply.scorePart2;
    result.score = static_cast<int>(score);
    result.coin = static_cast<int>(reply.coinPart1 + reply.coinPart2 + reply.coinPart3);
    result.flag = reply.flag == 1;
    result.scoreAddition = static_cast<int>(reply.scoreAddition);
    result.coinAddition = static_cast<int>(reply.coinAddition);
    result.extraValue = reply.extraValue;
    for (const Data::OvertakeInfo& other : reply.overtakes)
        result.rankChange.overtaken.push_back({other.uid, other.rank, other.avatar, other.name, other.score});
    // The player's own ranking entry includes the addition, while result.score leaves it out:
    // parts of 1200 and 300 with an addition of 200 give a score of 1500 and an entry of 1700.
    result.rankChange.own = {player.getUid(), reply.rank, player.getAvatar(), player.getName(),
                             score + reply.scoreAddition};
}

} // namespace

void GameClient::postGameStart(int stage, const std::vector<_item_id>& itemsA, const std::vector<_item_id>& itemsB) {
    ask<GameStartPackage>(uid(), low8(stage), low8(player().getLastBuffStatus()), eachLow16(itemsA), eachLow16(itemsB))
        .connect(this, &GameClient::postGameStartSlot);
}

void GameClient::postGameStartSlot(const Data::StructEconomySoap& reply) {
    // Anything but success counts as a refusal here, while a game result is turned down for
    // kStatusRefused alone.
    if (reply.status != Data::kStatusSuccess) {
        raiseRefusal();
        return;
    }
    player().setEconomy(reply.economy);
    player().setSoap(reply.soap);
    // The buff status went out with the start and is used up once the server agrees. After a
    // refusal it stays, and the next start sends it again.
    player().setLastBuffStatus(0);
    doneEvent.fire(false);
}

void GameClient::postGameResult(const engine::Ref<Data::GameResultData>& result) {
    // The slot receives nothing but the reply, so the record has to be left where it can find it
    // before the request goes out.
    setTempData(result);
    ask<GameOverPackage>(uid(), static_cast<std::uint32_t>(result->score), low8(result->extendData.third),
                         low8(result->extendData.first), low8(result->result),
                         static_cast<std::uint32_t>(player().getPlayerInfo().counterD))
        .connect(this, &GameClient::postGameResultSlot);
}

void GameClient::postGameResultSlot(const Data::StructGameData& reply) {
    // The cast gives null when no record is held or when the temporary data is of another type.
    // There is then nothing to fill, and the reply is handled like a refusal.
    auto* result = dynamic_cast<Data::GameResultData*>(getTempData());
    if (reply.status == Data::kStatusRefused || !result) {
        raiseRefusal();
        return;
    }
    fillResult(*result, reply, player());
    player().syncEconomy();
    doneEvent.fire(false);
}

void GameClient::postResurgence(int times, int a, int b) {
    ask<ResurgencePackage>(uid(), times, a, b).connect(this, &GameClient::postResurgenceResultSlot);
}

void GameClient::postResurgenceResultSlot(const Data::StructEconomy& reply) {
    if (reply.status != Data::kStatusSuccess) {
        raiseRefusal();
        return;
    }
    player().setEconomy(reply);
    doneEvent.fire(false);
}

void GameClient::requestStageInfo() {
    ask<StageInfoPackage>(uid()).connect(this, stageInfoEvent);
}

void GameClient::postStagesStatisticalInfo() {
    ask<StagesStatisticalPackage>(uid()).connect(this, stagesStatisticalEvent);
}

void GameClient::postStagePassData(int stage) {
    post<StagePassData>(uid(), stage);
}

void GameClient::postStageLog(const std::vector<Utils::StageStatisticsData>& log) {
    if (!log.empty())
        post<StageLogPackage>(uid(), log);
}

// Carries no player id, unlike the other requests here.
void GameClient::postAppStartPackage() {
    post<AppStartPackage>();
}

} // namespace Model
