// A damaged install: one file of the baked assets is missing, the new player's road is played, and wherever the screen
// that needs the file would open, the player stays where they were and the log names the file.
#include "dev/game/Friends.h"
#include "dev/game/Ranks.h"
#include "dev/game/Road.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "screens/boot/GameHelperScene.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/story/StoryScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/shop/markets/MarketScenes.h"
#include "screens/social/friends/FriendInviteScene.h"
#include "screens/social/league/LeagueScene.h"
#include "screens/social/mail/MailScene.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/tasks/TasksScene.h"
#include "screens/stage/layers/LightTrigger.h"
#include "screens/stage/scene/GameScene.h"
#include "screens/stage/tutorial/GuideBossStageLayers.h"
#include "support/DamagedPng.h"
#include "support_game/DamagedAssets.h"
#include "support_game/Scenario.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/resources/MissingAsset.h"
#include "ui/resources/ResourceManager.h"

#include <optional>
#include <string>

namespace {

using test::removeAsset;
using test::replaceInAsset;

using namespace Controller;
using dev::Leg;
namespace fs = std::filesystem;

struct Damage {
    const char* file;
    Leg reached;
    bool (*isWhereLeft)(const dev::Game&);
};

template <class Scene>
bool at(const dev::Game& game) {
    return game.isAt<Scene>();
}

bool atStageChooser(const dev::Game& game) {
    return game.isAt<RoundChooserScene>() && game.find("m_labelButtons");
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file;
}

class DamagedRoad : public test::Scenario, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRoad, LeavesThePlayerWhereTheyWereAndNamesTheFile) {
    const Damage& damage = GetParam();
    removeAsset(damage.file);
    test::expectError(damage.file);
    // A sheet's frames are named after it: "img/RoundThumb/pirate.png" from "img/RoundThumb.plist".
    test::expectError(fs::path(damage.file).replace_extension().string());

    EXPECT_EQ(dev::playRoad(*this), damage.reached);
    EXPECT_TRUE(damage.isWhereLeft(*this)) << dev::className(typeid(scene()));
}

INSTANTIATE_TEST_SUITE_P(OneFileMissing, DamagedRoad,
                         // The story cannot open: a new player goes on to the rounds without it.
                         testing::Values(Damage{"img/StoryScene/skip.png", Leg::MainMenu, at<RoundChooserScene>},
                                         // The story has no other way on, so it goes back to the title.
                                         Damage{"ccb/RoundChooserLayer.xml", Leg::Story, at<MainScene>},
                                         Damage{"img/RoundThumb.plist", Leg::Story, at<MainScene>},
                                         Damage{"ccb/GameUiLayer.xml", Leg::StageChooser, atStageChooser},
                                         Damage{"armature/GameScene/effects.xml", Leg::StageChooser, atStageChooser},
                                         Damage{"conf/Stage/waves/customerwaves1-1.conf", Leg::StageChooser,
                                                atStageChooser},
                                         Damage{"ccb/GameSuccesLayer.xml", Leg::Stage, at<RoundChooserScene>},
                                         Damage{"CompanyInfoScene/mmlogo.png", Leg::Result, at<GameScene>},
                                         Damage{"Sound/sfx_start_game.mp3", Leg::Result, at<GameScene>}));

// Every way on goes through the main menu. Without it the player stays on the tip of the gestures, told why for as long
// as they stay, and the back key ends the game, which can tell its host why it did not start.
class MainMenuRefusedAtLaunch : public test::Scenario, public testing::WithParamInterface<const char*> {};

TEST_P(MainMenuRefusedAtLaunch, TellsThePlayerAndTheBackKeyEndsTheGame) {
    const char* file = GetParam();
    // A sheet's frames are named after it: "img/Common/btn_round_blue.png" from "img/Common.plist".
    const std::string named = fs::path(file).replace_extension().string();
    removeAsset(file);
    test::expectError("MainScene is not shown: " + named);
    test::expectError(named);

    EXPECT_FALSE(dev::reachMainMenu(*this));
    EXPECT_TRUE(isAt<GameHelperScene>());
    wait(30);
    EXPECT_TRUE(shows(localized("tip_cannot_start")));
    const std::string why = SceneManager::sharedSceneManager().whyNotStarted();
    EXPECT_THAT(why, testing::StartsWith("the main menu cannot open: " + named));

    tap(scene().worldBounds().center());
    EXPECT_FALSE(engine::Director::shared().hasEnded());
    back();
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(OneFileMissing, MainMenuRefusedAtLaunch,
                         testing::Values("ccb/MainLayer.xml", "img/Common.plist", "armature/GameScene/customers.xml"));

class NewPlayer : public test::Scenario {};

// The story's only way on is the round chooser, which a round that is not the first does not keep shut.
TEST_F(NewPlayer, ReachesTheFirstRoundWithoutAnotherRoundsBackground) {
    removeAsset("img/GameScene/finland/background.png");
    EXPECT_EQ(dev::playToFirstRound(*this), Leg::StageChooser);
    EXPECT_TRUE(atStageChooser(*this));
}

class DamagedScreens : public test::Scenario {
protected:
    DamagedScreens() { launchEmpty(); }
};

TEST_F(DamagedScreens, ASceneWithoutItsLayoutFailsWithTheTip) {
    removeAsset("ccb/StageChooserLayer.xml");
    test::expectError("ccb/StageChooserLayer.xml");
    SceneBase& before = scene();

    // As a stage that is left presets it.
    auto* chooser = RoundChooserScene::create();
    chooser->setStage(0);
    open(chooser);
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));

    tap(scene().worldBounds().center());
    EXPECT_FALSE(SceneManager::sharedSceneManager().isChangingScene());
}

// One refusal, one line: a sheet's picture cut short, or with a header made smaller than its data, is named once, by
// itself, with what its reader found and the sheet that names it; the sheet is whole.
TEST_F(DamagedScreens, ADamagedPictureIsOneLineNamingItsFaultAndItsSheet) {
    const std::string whole = engine::files::read("img/Markets.png").value();
    const std::pair<std::string, const char*> damages[] = {
        {whole.substr(0, 200), "cut short in the chunk IDAT at byte "},
        {test::withHeaderSize(whole, {1, 1}), "more data than its header's 1 x 1 pixels can hold"},
    };
    for (const auto& [bytes, fault] : damages) {
        SCOPED_TRACE(fault);
        test::useScratchAssets();
        engine::files::checkAgainstList(false);
        test::writeFile("img/Markets.png", bytes);
        engine::SpriteFrameCache::shared().removeSheet("img/Markets.plist");
        const std::size_t before = test::errorsLogged().size();
        test::expectError("img/Markets.png is missing or damaged");
        SceneBase& shown = scene();

        open(MarketScene::create(Market::Coin));
        EXPECT_EQ(&scene(), &shown);
        const std::vector<std::string> errors = test::errorsLogged();
        ASSERT_EQ(errors.size(), before + 1) << testing::PrintToString(errors);
        EXPECT_THAT(errors.back(), testing::HasSubstr(fault));
        EXPECT_THAT(errors.back(), testing::HasSubstr("; named in img/Markets.plist, its key texture)"));
    }
}

// The file is taken away, or, with a text, that text in it is replaced.
struct DamagedScene {
    const char* file;
    SceneBase* (*make)();
    const char* text = nullptr;
    const char* replacement = "";
    void (*setUp)(test::GameServer&) = nullptr;
};

void PrintTo(const DamagedScene& damage, std::ostream* out) {
    *out << damage.file << (damage.text ? " without " : "") << (damage.text ? damage.text : "");
}

class DamagedScenes : public DamagedScreens, public testing::WithParamInterface<DamagedScene> {
protected:
    std::optional<test::GameServer> server;
};

TEST_P(DamagedScenes, DoNotOpen) {
    const DamagedScene& damage = GetParam();
    if (damage.setUp)
        damage.setUp(server.emplace());
    if (damage.text)
        replaceInAsset(damage.file, damage.text, damage.replacement);
    else
        removeAsset(damage.file);
    // A sheet's frames are named after it: "img/Markets/word_buy_soap.png" from "img/Markets.plist".
    const bool isSheet = fs::path(damage.file).extension() == ".plist";
    if (isSheet)
        engine::SpriteFrameCache::shared().removeSheet(damage.file);
    test::expectError(isSheet ? fs::path(damage.file).replace_extension().string() : damage.file);
    SceneBase& before = scene();

    open(damage.make());
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

SceneBase* makeLeague() {
    return engine::make<LeagueScene>();
}

INSTANTIATE_TEST_SUITE_P(
    OneFileMissing, DamagedScenes,
    testing::Values(
        DamagedScene{"MarketUI.xml", []() -> SceneBase* { return MarketScene::create(Market::Coin); }},
        // The title is not the one that the layout shows.
        DamagedScene{.file = "img/Markets.plist",
                     .make = []() -> SceneBase* { return MarketScene::create(Market::Soap); },
                     .text = "/word_buy_soap.png<",
                     .replacement = "/word_buy_soap_.png<"},
        DamagedScene{"MailUI.xml", []() -> SceneBase* { return engine::make<MailScene>(); }},
        // A page whose tab is not in the menu.
        DamagedScene{.file = "MailUI.xml",
                     .make = []() -> SceneBase* { return engine::make<MailScene>(); },
                     .text = R"(<item tag="3")",
                     .replacement = R"(<item tag="4")"},
        DamagedScene{"TasksUI.xml", []() -> SceneBase* { return engine::make<TasksScene>(); }},
        DamagedScene{"TableCell/FriendsSearchCell.xml", []() -> SceneBase* { return FriendInviteScene::create(); }},
        DamagedScene{"LeagueNotInvolved.xml", makeLeague},
        DamagedScene{.file = "LeagueList.xml",
                     .make = makeLeague,
                     .setUp = [](test::GameServer& server) { dev::joinLeague(server, dev::LeagueMove::None); }},
        // Built only once last week's move has arrived.
        DamagedScene{.file = "LeagueLevelChange.xml",
                     .make = makeLeague,
                     .setUp = [](test::GameServer& server) { dev::joinLeague(server, dev::LeagueMove::Up); }},
        // The story's corner buttons are made when its pages end, long after it opened.
        DamagedScene{"img/StoryScene/start.png",
                     []() -> SceneBase* { return StoryScene::create(_StoryType::Introduction); }},
        DamagedScene{"img/StoryScene/next.png",
                     []() -> SceneBase* { return StoryScene::create(_StoryType::Introduction); }}));

// A button that its screen would ignore, or a part that the screen asks for and the file no longer has: the menu's
// Start would start nothing, and Settings' back would be a dead end. The line that holds it is named.
struct DamagedBinding {
    const char* name;
    const char* file;
    SceneBase* (*make)();
    const char* text;
    const char* replacement;
    const char* refusal;
};

void PrintTo(const DamagedBinding& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedBindings : public DamagedScreens, public testing::WithParamInterface<DamagedBinding> {};

TEST_P(DamagedBindings, AreRefusedWithTheirLine) {
    const DamagedBinding& damage = GetParam();
    replaceInAsset(damage.file, damage.text, damage.replacement);
    test::expectError(fmt::format("{} is missing or damaged ({})", damage.file, damage.refusal));
    SceneBase& before = scene();

    open(damage.make());
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

SceneBase* makeMainMenu() {
    return MainScene::create();
}

SceneBase* makeSettings() {
    return SettingScene::create();
}

INSTANTIATE_TEST_SUITE_P(
    OneFieldDamaged, DamagedBindings,
    testing::Values(
        DamagedBinding{"StartWithAnotherTag", "ccb/MainLayer.xml", makeMainMenu, R"(m_btnStart" tag="2")",
                       R"(m_btnStart" tag="7")", "ccb/MainLayer.xml:21: buttonSelector knows no tag 7, only 1, 2, 3"},
        DamagedBinding{"StartWithoutItsHandler", "ccb/MainLayer.xml", makeMainMenu, R"(tag="2" on-up="buttonSelector")",
                       R"(tag="2")", "ccb/MainLayer.xml:1: no node tagged 2 is bound to handler buttonSelector"},
        DamagedBinding{"SettingsBackWithAnotherTag", "ccb/SettingLayer.xml", makeSettings, R"(m_btnBack" tag="1")",
                       R"(m_btnBack" tag="12")", "ccb/SettingLayer.xml:14: buttonSelector knows no tag 12, only 1, 2"},
        DamagedBinding{"AboutBackWithoutItsHandler", "ccb/AboutLayer.xml",
                       []() -> SceneBase* { return AboutScene::create(); }, R"(tag="1" on-up="buttonSelector")",
                       R"(tag="1")", "ccb/AboutLayer.xml:1: no node is bound to handler buttonSelector"},
        DamagedBinding{"TasksWithoutTheirBoard", "TasksUI.xml",
                       []() -> SceneBase* { return engine::make<TasksScene>(); }, R"(member="owner.m_mainLayer")", "",
                       "TasksUI.xml:1: no node is bound to member m_mainLayer"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture that a widget needs is missing from its sheet.
struct DamagedWidget {
    const char* name;
    const char* sheet;
    const char* frame;
    bool (*isMade)(); // Whether the widget is made all the same.
};

void PrintTo(const DamagedWidget& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedWidgets : public DamagedScreens, public testing::WithParamInterface<DamagedWidget> {};

TEST_P(DamagedWidgets, AreNotMadeAndTheLogNamesThePicture) {
    const DamagedWidget& damage = GetParam();
    replaceInAsset(damage.sheet, fmt::format("<key>{}<", damage.frame), fmt::format("<key>_{}<", damage.frame));
    engine::SpriteFrameCache::shared().removeSheet(damage.sheet);
    ASSERT_NO_THROW(engine::SpriteFrameCache::shared().addSheet(damage.sheet));
    test::expectError(damage.frame);

    // Refused by the widget's own loads, and logged where the game catches that.
    bool made = true;
    try {
        made = damage.isMade();
    } catch (const engine::MissingAsset& missing) {
        engine::log::error("{}", missing.what());
        made = false;
    }
    EXPECT_FALSE(made);
}

INSTANTIATE_TEST_SUITE_P(OnePictureMissing, DamagedWidgets,
                         testing::Values(
                             // Each of its cells is lit or put out.
                             DamagedWidget{"LightGauge", "img/GameScene/boss/light_progress.plist",
                                           "light_progress_cell_on.png",
                                           [] { return UI::LightTrigger::create() != nullptr; }},
                             // Its steps show the boss's tips on this panel.
                             DamagedWidget{"BossTutorial", "img/Guide.plist", "guide_bg.png",
                                           [] {
                                               const auto stage = Utils::ResourceManager::loadResource(
                                                   "conf/Stage/resource/finland.conf");
                                               return UI::GuideDarkBossStageLayer::create(1, stage) != nullptr;
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedDialogs;

struct DamagedDialog {
    const char* name;
    void (*ask)(DamagedDialogs& game); // Does what shows the dialog.
};

class DamagedDialogs : public test::Scenario, public testing::WithParamInterface<DamagedDialog> {
public:
    DamagedDialogs() { launchEmpty(); }

    test::GameServer server;
};

// Its layout lists the dialog's parts as optional, for the dialogs that lack some.
TEST_P(DamagedDialogs, WithoutAPartThatTheyNeedAreNotShown) {
    replaceInAsset("PopUp/ComfirmUI.xml", R"(member="m_btnNo")", "");
    test::expectError("PopUp/ComfirmUI.xml");

    GetParam().ask(*this);
    frames();
    EXPECT_FALSE(find<UI::ConfirmLayer>());
}

INSTANTIATE_TEST_SUITE_P(
    ComfirmUI, DamagedDialogs,
    testing::Values(DamagedDialog{"NotEnoughCoins", [](DamagedDialogs& game) { game.scene().showNotEnoughCoin(10); }},
                    DamagedDialog{"DeleteFriend",
                                  [](DamagedDialogs& game) {
                                      Data::GlobalData::sharedGlobalData().setUid(7);
                                      dev::scriptProfile(game.server, true);
                                      game.show(UI::PlayerInfoLayer::createFromLayoutIfPresent(102));
                                      game.settle();
                                      game.wait(1);
                                      game.press("m_btnDelete");
                                  }},
                    // At the limit, accepting a request offers more room.
                    DamagedDialog{"MoreRoomForFriends",
                                  [](DamagedDialogs& game) {
                                      dev::scriptFriends(game.server, 2, 2, 20);
                                      game.open(FriendInviteScene::create());
                                      game.tap(*game.get("m_tabsMenu").childByTag(3));
                                      game.press("m_btnAgree");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
