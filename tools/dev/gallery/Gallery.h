// The list of every screen and pop-up, each with the steps that bring it up with sample data. A picture's steps start
// from a new save, with the game launched to an empty scene and the local server running.
#pragma once

#include "dev/game/Game.h"
#include "dev/scripted/ScriptedServer.h"

#include <functional>
#include <string>
#include <vector>

namespace dev {

struct Exhibit {
    std::string name; // The class that it shows, with a suffix where there are several pictures of one.
    std::function<void(Game&, ScriptedServer&)> bringUp;
};

using Exhibits = std::vector<Exhibit>;

// One for each file of this folder.
Exhibits toolkitExhibits();
Exhibits menuExhibits();
Exhibits floorExhibits();
Exhibits miniGameExhibits();
Exhibits boardExhibits();
Exhibits currencyExhibits();
Exhibits shopExhibits();
Exhibits petExhibits();
Exhibits mailExhibits();
Exhibits friendExhibits();
Exhibits playExhibits();
Exhibits tutorialExhibits();
Exhibits roundExhibits();
Exhibits stageMapExhibits();
Exhibits rankExhibits();

// clang-format off
inline constexpr Exhibits (*kGallery[])(){
    toolkitExhibits,
    menuExhibits,
    floorExhibits,
    miniGameExhibits,
    boardExhibits,
    currencyExhibits,
    shopExhibits,
    petExhibits,
    mailExhibits,
    friendExhibits,
    playExhibits,
    tutorialExhibits,
    roundExhibits,
    stageMapExhibits,
    rankExhibits,
};
// clang-format on

} // namespace dev
