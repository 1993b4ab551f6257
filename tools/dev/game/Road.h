// The way that a new player takes through the game: launch, the logos, the main menu, the story, the round and stage
// choosers, the first stage and its result. It goes as far as the game lets it, so that a damaged install can be
// played to see that no screen crashes and the player is left where they were. brenova-dev's road and sweep
// commands, and the tests of a damaged install, stand on it.
#pragma once

#include <string_view>

namespace dev {

class Game;

enum class Leg { Launch, MainMenu, Story, RoundChooser, StageChooser, Stage, Result };

std::string_view nameOf(Leg leg);

// Plays from launch on, and gives the last leg that was reached. Never throws for a screen that did not open.
Leg playRoad(Game& game);

// Plays the road from launch as far as the stages of the first round, and gives the last leg reached: StageChooser
// when it got there.
Leg playToFirstRound(Game& game);

// Launches the game, and gives whether its main menu came.
bool reachMainMenu(Game& game);

// Taps a round's card on the round chooser, and gives whether its stage chooser came.
bool chooseRound(Game& game, int round);

// Taps a stage of the round that is shown, and gives whether its scene came.
bool chooseSection(Game& game, int section);

} // namespace dev
