// The list of every screen and pop-up, each with the steps that bring it up with sample data. A picture's steps start
// from a new save, with the game launched to an empty scene and the local server running.
#pragma once

#include "dev/game/Game.h"
#include "dev/scripted/ScriptedServer.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dev {

struct Exhibit {
    std::string name; // The class that it shows, with a suffix where there are several pictures of one.
    std::function<void(Game&, ScriptedServer&)> bringUp;
};

using Exhibits = std::vector<Exhibit>;

// What the game gave; a throw when it declined to make it, so that an exhibit never goes on with a piece that is not
// there. The gallery logs the throw and goes on to the next exhibit.
template <class T>
T& given(T* piece) {
    if (!piece)
        throw std::runtime_error("the game made no " + className(typeid(T)));
    return *piece;
}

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
