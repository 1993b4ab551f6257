/*
 * Shows the friends' ranking and the league with made-up friends and scripted results. The league
 * pictures share openLeague and differ in what the server was told beforehand: nothing for a
 * player outside the league, or a move up, down or not at all.
 */
#include "dev/game/Ranks.h"

#include "dev/gallery/Gallery.h"
#include "online/config/ConfigLoaders.h"
#include "screens/social/league/LeagueScene.h"
#include "screens/social/ranks/LastWeekRankLayer.h"
#include "screens/social/ranks/RankChangeLayer.h"

namespace dev {

namespace {

void openLeague(Game& game) {
    // The local configs are loaded before the league scene is made, so they are in place when it
    // opens.
    Model::loadLocalConfigs();
    game.enter(engine::make<Controller::LeagueScene>());
    game.wait(2);
}

// Returns the steps rather than running them. `move` is captured by value, since the steps outlive
// this call, and the league is joined before its scene opens.
auto leagueAfter(LeagueMove move) {
    return [move](Game& game, ScriptedServer& server) {
        joinLeague(server, move);
        openLeague(game);
    };
}

} // namespace

Exhibits rankExhibits() {
    return {
        {"RankTableViewLayer", [](Game& game, auto&) { showRankPanel(game, true, rankedFriends(4)); }},
        {"RankTableViewLayer-out", [](Game& game, auto&) { showRankPanel(game, false, {}); }},
        {"LastWeekRankLayer",
         [](Game& game, auto&) { game.show(UI::LastWeekRankLayer::createFromLayoutIfPresent(rankedFriends(6))); }},
        {"RankChangeLayer",
         [](Game& game, auto&) {
             game.show(UI::RankChangeLayer::createFromLayoutIfPresent(overtaking()));
             game.wait(1);
         }},
        {"LeagueNotInvolvedLayer", [](Game& game, auto&) { openLeague(game); }},
        {"LeagueListLayer", leagueAfter(LeagueMove::None)},
        {"LeagueLevelChangeLayer", leagueAfter(LeagueMove::Up)},
        {"LeagueLevelChangeLayer-down", leagueAfter(LeagueMove::Down)},
    };
}

} // namespace dev
