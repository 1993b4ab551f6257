/*
 * One singleton holds both the installed services and the stage log entry opened last; an entry's
 * destructor compares itself with the latter before it closes the log.
 */
#include "rules/GameServices.h"

#include "engine/core/Singleton.h"

#include <utility>

namespace Model {

namespace {

struct Installed {
    std::unique_ptr<GameServices> services = std::make_unique<GameServices>();
    const StageLogEntry* openEntry = nullptr;
};

} // namespace

GameServices& GameServices::shared() {
    return *engine::singleton<Installed>().services;
}

void GameServices::install(std::unique_ptr<GameServices> services) {
    // This destroys the previous services, so a reference taken from shared() must not be kept
    // across it.
    engine::singleton<Installed>().services = std::move(services);
}

StageLogEntry::StageLogEntry(int stageId) {
    engine::singleton<Installed>().openEntry = this;
    GameServices::shared().openStageLogEntry(stageId);
}

StageLogEntry::~StageLogEntry() {
    auto* installed = engine::existingSingleton<Installed>();
    if (!installed || installed->openEntry != this)
        return;
    installed->openEntry = nullptr;
    installed->services->closeStageLog();
}

} // namespace Model
