#pragma once

#include "dev/game/Pets.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "support_game/Scenario.h"

namespace test {

// A keeper of pets with 1000 coins and 15 diamonds, at an empty scene.
class PetScenario : public Scenario {
protected:
    PetScenario() {
        launchEmpty();
        dev::becomePetKeeper(server, 1000, 15);
    }

    static Data::GlobalData& player() { return Data::GlobalData::sharedGlobalData(); }

    void tapAndSettle(const engine::Node& node) {
        tap(node);
        settle();
    }

    GameServer server;
};

} // namespace test
