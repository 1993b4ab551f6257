// All that the rules tell the floors above, or ask of them: analytics, the mission counters, the stage log and the game
// server. The application installs its own; until then each operation does nothing.
#pragma once

#include "data/ItemTypes.h"

#include <memory>

namespace Data {
class GameData;
}

namespace Model {

class GameServices {
public:
    static GameServices& shared();
    static void install(std::unique_ptr<GameServices> services);

    virtual ~GameServices() = default;

    // Analytics.
    virtual void stageStart(int /*stageId*/) {}
    virtual void stageComplete(int /*stageId*/) {}
    virtual void stageFailedByExplode(int /*stageIndex*/) {}
    virtual void loseCoinResurgence(int /*amount*/, int /*resurgencesUsed*/) {}
    virtual void loseDiamondResurgence(int /*amount*/, int /*resurgencesUsed*/) {}

    // Mission counters.
    virtual void countBossDefeat() {}
    virtual void sendMissions() {}

    // The stage log. Opening an entry ends the one before it; closing stores the log and lets go of it.
    virtual void openStageLogEntry(int /*stageId*/) {}
    virtual void logItemUse(_item_id /*item*/) {}
    virtual void closeStageLog() {}

    // Asks the server for the game's `times`th paid resurgence. The answer goes to doResurgenceSuccess() or
    // doResurgenceFailed() of `requester`, by a connection, since the game may be gone by then.
    virtual void requestResurgence(Data::GameData& /*requester*/, int /*times*/, int /*first*/, int /*second*/) {}
};

// One game's entry in the stage log. On "next" and "restart" the new game starts before the old one is destroyed, so
// an entry closes the log only if no later one has been opened.
class StageLogEntry {
public:
    explicit StageLogEntry(int stageId);
    StageLogEntry(const StageLogEntry&) = delete;
    StageLogEntry& operator=(const StageLogEntry&) = delete;
    ~StageLogEntry();
};

} // namespace Model
