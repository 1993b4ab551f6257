// What a server would list in the mailbox and on the task board; for the gallery and the scenario tests.
#pragma once

#include "dev/game/Game.h"
#include "dev/scripted/ScriptedServer.h"

namespace dev {

inline constexpr std::uint32_t kMailTime = 1'718'000'000;

// Messages 1 and 3 bring gifts, and 2 and 4 ask for them; message n is from player 100 + n. Both lists of mail hold one
// with rewards (1), a letter (2) and a pet's (3), each with key 9.
void scriptMailbox(ScriptedServer& server);

// Four daily tasks, of which the first is done, and no main ones.
void scriptTasks(ScriptedServer& server);

// 500 coins and 5 soaps.
Bytes mailRewards();

// On the screen that is open. Tabs count from 1.
void tapTab(Game& game, int tab);

} // namespace dev
