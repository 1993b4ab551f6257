// A player who shops, and what a server would tell them; for the gallery and the scenario tests.
#pragma once

#include "dev/game/Game.h"
#include "dev/scripted/ScriptedServer.h"

#include <cstdint>

namespace UI {
class ItemShopTableView;
}

namespace dev {

// Player 7, logged in, with 1000 coins, 50 diamonds and 5 pieces of soap.
void becomeShopper();

void openMarket(Game& game, Controller::Market market);

// A page of friends to ask, with ids from `firstUid`. The first `asked` of them have been asked today.
Bytes friendsToAsk(std::uint32_t firstUid, std::uint8_t count, std::uint8_t asked = 0, std::uint8_t limit = 10);

// The stage items and the time machine, with the player's free stock.
UI::ItemShopTableView& showItemShop(Game& game, int discount);

} // namespace dev
