// Whether a player who has been left somewhere can get back to the main menu or a chooser (of rounds or of stages) by
// the back key and the buttons on screen: back first, then each visible enabled button (those named as a way back,
// then the topmost), a few steps deep, until one of those is on top with nothing modal over it. A button that ends the
// game leads nowhere. A walk cannot undo a tap, so its caller plays the place again for each first step that there is
// to try. It only plays; it never throws for a screen that does not open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dev {

class Game;

// "main menu", "round chooser" or "stage chooser" when the player is at one now; empty elsewhere.
std::string homeOf(const Game& game);

struct Walk {
    std::string home;               // The one that was reached; empty when none was.
    int firstChoices = 0;           // The back key and the buttons that there were to try first.
    std::vector<std::string> steps; // "back", or the name of the button that was tapped.
    bool quit = false;              // The last step ended the game.
};

// What a place reports as the way out of where it left the player: the home that the walk reached; "quit" where the
// game never showed its main menu and the walk ended the game, since before the main menu there is nothing to go back
// to and ending the game is all that a player can do; otherwise "none", a dead end, also before the main menu.
std::string wayOutOf(const Walk& walk, bool sawMainMenu);

// Takes the `first`th of the first choices (0 is the back key), and then the least tried action in each state, back
// before the buttons.
Walk findWayOut(Game& game, int first = 0);

} // namespace dev
