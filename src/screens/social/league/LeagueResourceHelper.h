// What the screens show of a league. An unknown id gives the lowest league's pictures and the first league's name.
#pragma once

#include "data/League.h"

#include <string>

namespace UI {

class LeagueResourceHelper {
public:
    // Frame names; both load the sheet. The board is the cup on a plaque.
    static std::string imgPathById(_league_id id);
    static std::string boardImgPathById(_league_id id);

    // Until the leagues are configured, the name is empty and every rate is 0.
    static Model::League leagueById(_league_id id);
    static std::string nameById(_league_id id) { return leagueById(id).getName(); }
    static std::string additionById(_league_id id); // "+15%"
};

} // namespace UI
