/*
 * Brings up the boot screens, the title menu with its pop-ups, the settings, the story and the
 * round chooser. Most entries only enter a scene; the others save some progress first, or wait,
 * tap or type to reach a later state. The sample player has the same name and scores in the save
 * and in the world ranking, so a change to one calls for a change to the other.
 */
#include "app/Services.h"
#include "data/replies/Account.h"
#include "dev/gallery/Gallery.h"
#include "engine/controls/EditBox.h"
#include "player/UserDataHelper.h"
#include "screens/boot/CompanyInfoScene.h"
#include "screens/boot/GameHelperScene.h"
#include "screens/menu/rounds/RoundChooserLayer.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/settings/HelpScene.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/story/StoryScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/social/worldrank/WorldRankLayer.h"
#include "ui/resources/LayoutFileHelper.h"

namespace dev {

using namespace Controller;
using UI::LayoutFileHelper;

namespace {

// The player has come as far as stage 2-3.
void saveProgress() {
    Utils::UserDataHelper& saved = Utils::UserDataHelper::getInstance();
    saved.setUserName("泡泡掌柜");
    // Rounds and stages count from zero here, so (1, 2) is stage 2-3.
    saved.setMaxStageUnlocked(1, 2);
    saved.setStageScore(0, 0, 48210);
    saved.setStageScore(1, 0, 12650);
}

Exhibit storyAt(std::string name, float seconds) {
    // The steps run long after storyAt has returned, so the lambda keeps its own copy of
    // `seconds`.
    return {std::move(name), [seconds](Game& game, auto&) {
                game.enter(StoryScene::create(_StoryType::Introduction));
                game.wait(seconds);
            }};
}

template <class PopUp>
PopUp& showOverMenu(Game& game, std::string_view layout) {
    // The mask goes up before the pop-up is shown, as a step of its own. The pop-up is returned so
    // that the caller can fill it with data, as the world ranking does.
    game.enter(MainScene::create()).showPopUpMask();
    return game.show(LayoutFileHelper::createIfPresent<PopUp>(layout));
}

} // namespace

Exhibits menuExhibits() {
    return {
        {"MMInfoLayer", [](Game& game, auto&) { game.show(engine::create<UI::MMInfoLayer>()); }},
        {"StudioLayer",
         [](Game& game, auto&) {
             game.show(engine::create<UI::StudioLayer>());
             game.wait(2);
         }},
        {"GameHelperScene", [](Game& game, auto&) { game.enter(GameHelperScene::create()); }},
        {"MainScene", [](Game& game, auto&) { game.enter(MainScene::create()); }},
        {"MainScene-SaveFailed",
         [](Game& game, auto&) {
             game.enter(MainScene::create());
             // The tip is raised once the title scene has been entered, and half a second passes
             // before the picture.
             showSaveFailedTip();
             game.wait(0.5f);
         }},
        {"ExitGameLayer",
         [](Game& game, auto&) {
             game.enter(MainScene::create());
             // The pop-up is reached as a player would reach it, by going back from the title
             // scene, rather than built directly.
             game.back();
         }},
        {"QuitGameLayer", [](Game& game, auto&) { game.show(LayoutFileHelper::createIfPresent("PopUp/QuitGame")); }},
        {"NameLayer",
         [](Game& game, auto&) {
             showOverMenu<engine::Node>(game, "ccb/NameLayer");
             // The box is tapped first, so that it is being edited when the name is typed.
             game.tap(game.get<engine::EditBox>());
             game.type("泡泡掌柜");
         }},
        {"WorldRankLayer",
         [](Game& game, auto&) {
             // The two scores saved here, 48,210 and 12,650, add up to the 60,860 in the sample
             // player's row below. That row is the third, which `selectedRank` counts from one.
             saveProgress();
             showOverMenu<UI::WorldRankLayer>(game, "ccb/WorldRank")
                 .setData(
                     {.ranks = {{"温泉大王", 1284500}, {"WWWWWWWWWWWW", 96300}, {"泡泡掌柜", 60860}, {"Ducky", 4200}},
                      .selectedRank = 3});
         }},
        {"SettingScene", [](Game& game, auto&) { game.enter(SettingScene::create()); }},
        {"AboutScene", [](Game& game, auto&) { game.enter(AboutScene::create()); }},
        {"HelpScene", [](Game& game, auto&) { game.enter(engine::make<HelpScene>()); }},
        storyAt("StoryScene-1", 2.5f),
        storyAt("StoryScene-2", 6.5f),
        storyAt("StoryScene-3", 10.5f),
        storyAt("StoryScene-4", 15),
        {"RoundChooserScene",
         [](Game& game, auto&) {
             saveProgress();
             game.enter(RoundChooserScene::create());
         }},
        {"RoundChooserScene-banner",
         [](Game& game, auto&) {
             // No progress is saved first, unlike in the entry above, so the chooser opens as it
             // does for a new player.
             game.enter(RoundChooserScene::create());
             game.get<UI::RoundChooserLayer>().setContentOffsetByTag(UI::RoundChooserLayer::kFirstBannerTag);
             game.settle();
         }},
        {"StageChooserLayer",
         [](Game& game, auto&) {
             saveProgress();
             auto* scene = RoundChooserScene::create();
             // The stage is set before the scene is entered. Counted from zero, 1 is the second
             // round, which is the furthest that saveProgress has unlocked.
             scene->setStage(1);
             game.enter(scene);
         }},
    };
}

} // namespace dev
