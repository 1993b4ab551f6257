/*
 * Plays a new player's way from launch to the first result, one leg after another. Each step taps
 * something and then checks that the next screen came; a step that fails ends the road, and the
 * leg reached before it is the answer. The public steps can also be used alone, but in order: main
 * menu, round, section.
 */
#include "dev/game/Road.h"

#include "dev/game/AutoPlayer.h"
#include "dev/game/Game.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/rounds/RoundThumbSprite.h"
#include "screens/menu/story/StoryScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/stage/result/GameResultLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "ui/touch/Clickables.h"

#include <algorithm>
#include <array>

namespace dev {

using namespace Controller;

namespace {

constexpr float kTitleSeconds = 2;
constexpr float kStageOpensSeconds = 15;
constexpr float kResultSeconds = 3;
constexpr int kFirstRound = 0;
constexpr int kFirstSection = 0;

bool openStory(Game& game) {
    game.tapIfShown(game.find("m_btnStart"));
    return game.isAt<StoryScene>();
}

bool skipStory(Game& game) {
    game.tapIfShown(game.find<UI::ClickedSprite>());
    return game.waitForScene<RoundChooserScene>();
}

bool playStage(Game& game) {
    try {
        // The default options let the player serve customers, and the result screen is asked for
        // whether the stage was won or lost.
        AutoPlayer(game, {}).play();
    } catch (const AutoPlayer::Stalled&) {
        return false; // Anything else that escapes the stage is a fault, for the caller to see.
    }
    game.wait(kResultSeconds);
    return game.find<UI::GameResultLayer>() != nullptr;
}

} // namespace

bool reachMainMenu(Game& game) {
    game.launch();
    if (!game.waitForScene<MainScene>())
        return false;
    // Gives the title time before the first button is tapped, as the scene is there earlier.
    game.wait(kTitleSeconds);
    return true;
}

bool chooseRound(Game& game, int round) {
    const auto cards = game.findAll<UI::RoundThumbSprite>();
    // Finds the card by its tag, which is the round's index, and not by its position in the list.
    // A card that is missing is passed on as null, and the check for the section buttons then
    // gives false.
    const auto card = std::ranges::find(cards, round, &engine::Node::tag);
    game.tapIfShown(card == cards.end() ? nullptr : *card);
    return game.find("m_labelButtons") != nullptr;
}

bool chooseSection(Game& game, int section) {
    const engine::Node* buttons = game.find("m_labelButtons");
    game.tapIfShown(buttons ? buttons->childByTag(section) : nullptr);
    // A stage may take up to 15 seconds to open, but the wait ends as soon as its scene is on top.
    if (!game.waitUntil([&] { return game.isAt<GameScene>(); }, kStageOpensSeconds))
        return false;
    game.frames();
    return true;
}

std::string_view nameOf(Leg leg) {
    // Has to keep the order of Leg, whose value is the index.
    constexpr std::array kNames{"launch", "main menu", "story", "round chooser", "stage chooser", "stage", "result"};
    return kNames.at(static_cast<std::size_t>(leg));
}

Leg playToFirstRound(Game& game) {
    if (!reachMainMenu(game))
        return Leg::Launch;
    // Each failure names the leg before it: no story means that the player is still at the main
    // menu.
    if (!openStory(game))
        return Leg::MainMenu;
    if (!skipStory(game))
        return Leg::Story;
    if (!chooseRound(game, kFirstRound))
        return Leg::RoundChooser;
    return Leg::StageChooser;
}

Leg playRoad(Game& game) {
    // Any leg other than the stage chooser is where the road broke off, and is given as it is.
    if (const Leg reached = playToFirstRound(game); reached != Leg::StageChooser)
        return reached;
    if (!chooseSection(game, kFirstSection))
        return Leg::StageChooser;
    return playStage(game) ? Leg::Result : Leg::Stage;
}

} // namespace dev
