// A player who keeps pets, and what a server would tell them; for the gallery and the scenario tests. The local server
// knows nothing of pets, so each way in scripts the replies that the screen asks for.
#pragma once

#include "data/ItemTypes.h"
#include "dev/game/Game.h"
#include "dev/scripted/ScriptedServer.h"

#include <cstdint>

namespace UI {
class PetTableViewLayer;
}

namespace dev {

inline constexpr std::uint32_t kPetKeeperUid = 7;

// With the pets' configuration loaded, and a server that reports the same balances.
void becomePetKeeper(ScriptedServer& server, std::uint32_t coins, std::uint32_t diamonds);

// The lion, at level 12, with a love meter of 40.
void openFeeding(Game& game, ScriptedServer& server, std::uint32_t ownerUid, std::uint16_t love,
                 std::uint32_t lockSeconds = 0);

// Three draws, for 0, 10 and 20 diamonds. The prizes, numbered from 1, are 500 coins, 5 diamonds, 2 soaps, 3 happy
// candies, 4 cakes and 1 crab.
void scriptLottery(ScriptedServer& server);

// Taps a card, and waits until it has turned and its pop-up stands. The player then has that many diamonds.
void drawCard(Game& game, ScriptedServer& server, int cardTag, std::uint8_t prize, std::uint32_t diamonds);

// Of a pet whose highest level is 10. The next level improves effects 2 and 4.
Bytes petGrade(std::uint8_t level, std::uint16_t coinCost, std::uint16_t diamondCost);

// Across the window.
UI::PetTableViewLayer& showPetList(Game& game);

} // namespace dev
