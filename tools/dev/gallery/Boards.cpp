/*
 * Builds the pictures of the endless ranking and of the two balance layers from fixed sample
 * numbers. Each helper brings up one screen, and the table at the end chooses its state, either by
 * the setter it calls next or by how long the game runs first.
 */
#include "dev/gallery/Gallery.h"
#include "korvlib/screen/ScreenHelper.h"
#include "player/UserDataHelper.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "screens/stage/result/StageBalanceChestLayer.h"
#include "screens/stage/result/StageBalanceLayer.h"

namespace dev {

using namespace UI;

namespace {

const Data::GameStartData kEndlessGame{{0, Data::StageInfo::kEverSection}, {}};

Controller::EndlessRankScene& openBoard(Game& game) {
    // Saved before the scene is created, so the sample scores are already in the save when it is
    // built.
    Utils::UserDataHelper::getInstance().setEndlessScore(R"({"0":[128450,96200,40310,8800,0]})");
    return game.enter(Controller::EndlessRankScene::create());
}

void showChest(Game& game, float seconds) {
    game.show(StageBalanceChestLayer::create({55, 22, 5}));
    game.wait(seconds);
}

// The drag starts to the left of and below the centre, and crosses it to the right and upwards
// within half a second.
void pickCoins(Game& game, ScriptedServer&) {
    showChest(game, 2.7f);
    const engine::Point middle = Utils::ScreenHelper::getCenterPoint();
    game.drag(middle - engine::Point{280, 60}, middle + engine::Point{240, 60}, 0.5f);
}

void showBalance(Game& game, ScriptedServer&) {
    StageBalanceLayer& balance = game.show(StageBalanceLayer::createFromLayoutIfPresent());
    balance.setScore(48'250);
    balance.setCoin(1'860);
    balance.setCombo(37);
}

} // namespace

Exhibits boardExhibits() {
    return {
        {"EndlessRankScene", [](Game& game, auto&) { openBoard(game).setStart(kEndlessGame); }},
        {"EndlessRankScene-end",
         [](Game& game, auto&) {
             // 57,900 lies between the saved 96,200 and 40,310, so it is a new third best.
             openBoard(game).setEnd(kEndlessGame, 57'900);
             game.wait(0.5f);
         }},
        {"StageBalanceChestLayer", [](Game& game, auto&) { showChest(game, 1.5f); }},
        {"StageBalanceChestLayer-guide", [](Game& game, auto&) { showChest(game, 3.1f); }},
        {"StageBalanceChestLayer-picking", pickCoins},
        {"StageBalanceLayer", showBalance},
    };
}

} // namespace dev
