// Ways into a stage and through it, for tests and pictures. Stages are counted from 0, as StageInfo counts them. A
// stage that does not get as far as it is asked to throws std::runtime_error.
#pragma once

#include "data/CustomerTypes.h"
#include "data/StageInfo.h"
#include "dev/game/Game.h"
#include "screens/stage/scene/GameScene.h"

namespace UI {
class BaseCustomerSprite;
}

namespace dev {

// Pushes the stage's scene on a game that has been launched. Its fog, or the first tutorial, has only just begun.
Controller::GameScene& openStage(Game& game, Data::StageInfo stage);

// Waits out the fog and a boss's announcement, skips any tutorial and taps tips away, until the game runs.
void skipOpening(Game& game);

// Both of the above.
Controller::GameScene& startStage(Game& game, Data::StageInfo stage);

// Whether the customer is in, and is neither held nor leaving.
bool isAbout(const UI::BaseCustomerSprite& customer);

// The frontmost customer who is about; null when there is none. Trouble-makers have the gender Neither, and None stands
// for anyone.
UI::BaseCustomerSprite* findCustomer(Game& game, _game_gender gender = _game_gender::None);
UI::BaseCustomerSprite& waitForCustomer(Game& game, _game_gender gender = _game_gender::None);

engine::Point poolCentre(Game& game, _game_gender pool);
void dragToPool(Game& game, UI::BaseCustomerSprite& customer, _game_gender pool);

// The way a new player comes to the campaign: launches the game, and goes through the main menu to the stages of the
// first round.
void showFirstRound(Game& game);

// Taps a stage of the round that is shown, and waits until its scene is on screen.
Controller::GameScene& chooseStage(Game& game, int section);

// Taps the next button of a stage's result, and waits until the next stage's scene is on screen.
Controller::GameScene& followNextButton(Game& game);

// Serves customers and taps trouble-makers away, faster than a person could, until `done`.
void serveUntil(Game& game, const std::function<bool()>& done);

} // namespace dev
