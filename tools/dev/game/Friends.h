// What a server would tell the friends scene and the sign-in pop-up; for the gallery and the scenario tests.
#pragma once

#include "dev/game/Game.h"
#include "dev/scripted/ScriptedServer.h"

#include <cstdint>

namespace UI {
class DailySignInLayer;
}

namespace dev {

// The player has the id 7, shown as 20480517. The recommended players have ids from 101 and the requests from 201, up
// to eight of each. The limit is 20 friends, and 5 more cost 10 diamonds.
void scriptFriends(ScriptedServer& server, std::uint8_t recommended, std::uint8_t requests, std::uint16_t friendCount);

// Of a player with a long name, 3 gold medals and the lion, in the fourth league.
void scriptProfile(ScriptedServer& server, bool isFriend);

// On the fifth day of the week, the third having been missed.
UI::DailySignInLayer& showSignIn(Game& game);

} // namespace dev
