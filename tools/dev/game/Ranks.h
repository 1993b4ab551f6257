// Friends to rank and a league to stand in; for the gallery and the scenario tests.
#pragma once

#include "data/RankChange.h"
#include "data/RankItem.h"
#include "dev/game/Game.h"
#include "dev/scripted/ScriptedServer.h"

#include <vector>

namespace UI {
class RankTableViewLayer;
}

namespace dev {

// With ids from 101, best first. The second is the player, and the third has had soap within the hour.
std::vector<Data::RankItem> rankedFriends(int count);
UI::RankTableViewLayer& showRankPanel(Game& game, bool loggedIn, std::vector<Data::RankItem> rows);

// The player has passed friends 101 and 102.
Data::RankChangeData overtaking();

enum class LeagueMove : std::uint8_t { None = 0, Up = 1, Down = 2 };

// Puts player 7 in the third league, by that move, with 80 per cent of its players ahead.
void joinLeague(ScriptedServer& server, LeagueMove move);

} // namespace dev
