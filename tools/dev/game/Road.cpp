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

// Taps what is on screen, and does nothing when it is not there: the screen that held it may not have opened.
void tapIfShown(Game& game, engine::Node* node) {
    if (node)
        game.tap(*node);
    game.settle();
}

bool chooseFirstRound(Game& game) {
    const auto cards = game.findAll<UI::RoundThumbSprite>();
    const auto first = std::ranges::find(cards, kFirstRound, &engine::Node::tag);
    tapIfShown(game, first == cards.end() ? nullptr : *first);
    return game.find("m_labelButtons") != nullptr;
}

bool chooseFirstStage(Game& game) {
    const engine::Node* buttons = game.find("m_labelButtons");
    tapIfShown(game, buttons ? buttons->childByTag(kFirstSection) : nullptr);
    if (!game.waitUntil([&] { return game.isAt<GameScene>(); }, kStageOpensSeconds))
        return false;
    game.frames();
    return true;
}

bool playStage(Game& game) {
    try {
        AutoPlayer(game, {}).play();
    } catch (const AutoPlayer::Stalled&) {
        return false; // Anything else that escapes the stage is a fault, for the caller to see.
    }
    game.wait(kResultSeconds);
    return game.find<UI::GameResultLayer>() != nullptr;
}

} // namespace

std::string_view nameOf(Leg leg) {
    constexpr std::array kNames{"launch", "main menu", "story", "round chooser", "stage chooser", "stage", "result"};
    return kNames.at(static_cast<std::size_t>(leg));
}

Leg playRoad(Game& game) {
    game.launch();
    if (!game.waitForScene<MainScene>())
        return Leg::Launch;
    game.wait(kTitleSeconds);

    tapIfShown(game, game.find("m_btnStart"));
    if (!game.isAt<StoryScene>())
        return Leg::MainMenu;

    tapIfShown(game, game.find<UI::ClickedSprite>());
    if (!game.waitForScene<RoundChooserScene>())
        return Leg::Story;
    if (!chooseFirstRound(game))
        return Leg::RoundChooser;
    if (!chooseFirstStage(game))
        return Leg::StageChooser;
    return playStage(game) ? Leg::Result : Leg::Stage;
}

} // namespace dev
