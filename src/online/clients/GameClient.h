// The client that reports games and stages. It shows no tips. A start, a result and a resurgence raise doneEvent when
// the server agrees, and errorEvent when it does not.
#pragma once

#include "data/GameResultData.h"
#include "data/ItemTypes.h"
#include "data/replies/Economy.h"
#include "data/replies/Game.h"
#include "online/clients/ClientBase.h"

#include <vector>

namespace Utils {
struct StageStatisticsData;
}

namespace Model {

class GameClient : public ClientBase {
public:
    void postGameStart(int stage, const std::vector<_item_id>& itemsA, const std::vector<_item_id>& itemsB);

    // The reply is written back into the record.
    void postGameResult(const engine::Ref<Data::GameResultData>& result);

    // `times` counts the resurgences of this game, from 1.
    void postResurgence(int times, int a, int b);

    void requestStageInfo();
    void postStagesStatisticalInfo();

    // The replies to these are ignored. An empty log is not sent.
    void postStagePassData(int stage);
    void postStageLog(const std::vector<Utils::StageStatisticsData>& log);
    void postAppStartPackage();

    Korvlib::Event<Data::StageInfoResponse> stageInfoEvent;
    Korvlib::Event<bool> stagesStatisticalEvent;

private:
    void postGameStartSlot(const Data::StructEconomySoap& reply);
    void postGameResultSlot(const Data::StructGameData& reply);
    void postResurgenceResultSlot(const Data::StructEconomy& reply);
};

} // namespace Model
