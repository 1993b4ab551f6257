/*
 * Builds cup frame names from a league id, and takes the league's other facts from the shared
 * factory.
 */
#include "screens/social/league/LeagueResourceHelper.h"

#include "online/config/LeagueFactory.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

namespace UI {

namespace {

// An id outside the range on either side becomes Lowest, not the nearest bound. An id of 3 within
// the range, with "_board", gives a name ending in icon_league_cup_3_board.png.
std::string loadCup(_league_id id, std::string_view suffix) {
    if (id < _league_id::Lowest || id > _league_id::Highest)
        id = _league_id::Lowest;
    std::string name = fmt::format("img/LeagueCup/icon_league_cup_{}{}.png", static_cast<int>(id), suffix);
    // Called for its effect of loading the sheet; callers get only the name.
    frameOf("img/LeagueCup.plist", name);
    return name;
}

} // namespace

std::string LeagueResourceHelper::imgPathById(_league_id id) {
    return loadCup(id, "");
}

std::string LeagueResourceHelper::boardImgPathById(_league_id id) {
    return loadCup(id, "_board");
}

Model::League LeagueResourceHelper::leagueById(_league_id id) {
    const Model::League* league = Model::LeagueFactory::sharedLeagueFactory().getLeague(id);
    return league ? *league : Model::League(id, 0, "", 0, 0);
}

// For an id the factory doesn't have, the rate is 0 and the text "+0%".
std::string LeagueResourceHelper::additionById(_league_id id) {
    return fmt::format("+{}%", leagueById(id).getCoinAdditionRate());
}

} // namespace UI
