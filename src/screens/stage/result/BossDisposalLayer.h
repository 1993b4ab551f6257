// Closes a won boss fight: the chest, then the balance panel and a report to the server, whose answer it does not wait
// for. The game data that it is bound to must outlive it.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace Data {
class GameData;
}

namespace UI {

class StageBalanceChestLayer;

class BossDisposalLayer : public engine::Layer, public Korvlib::EventTarget {
public:
    // Null when the chest cannot be made.
    static BossDisposalLayer* create(const Data::_coin_numbers_& coins) {
        return engine::create<BossDisposalLayer>(coins);
    }

    bool init(const Data::_coin_numbers_& coins);

    void bindGameData(Data::GameData* data);
    void setCurrentStage(int round) { m_currentStage = round; }

    Korvlib::Event<bool> endEvent;

private:
    void onChestOpenDone();
    void sendStageData() const;
    void raiseEndEvent() { endEvent.fire(false); }

    StageBalanceChestLayer* m_chestLayer = nullptr;
    const Data::GameData* m_gameData = nullptr;
    int m_currentStage = 0;
};

} // namespace UI
