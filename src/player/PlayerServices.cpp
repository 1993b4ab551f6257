#include "player/PlayerServices.h"

#include "engine/core/Singleton.h"

#include <utility>

namespace Data {

namespace {

struct Installed {
    std::unique_ptr<PlayerServices> services = std::make_unique<PlayerServices>();
};

} // namespace

PlayerServices& PlayerServices::shared() {
    return *engine::singleton<Installed>().services;
}

void PlayerServices::install(std::unique_ptr<PlayerServices> services) {
    engine::singleton<Installed>().services = std::move(services);
}

} // namespace Data
