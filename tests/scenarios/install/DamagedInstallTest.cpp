// A damaged install: one file of the baked assets is missing, the new player's road is played, and wherever the screen
// that needs the file would open, the player stays where they were and the log names the file.
#include "dev/game/Road.h"
#include "engine/io/Files.h"
#include "korvlib/text/StringHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/story/StoryScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/shop/markets/MarketScenes.h"
#include "screens/social/friends/FriendInviteScene.h"
#include "screens/social/mail/MailScene.h"
#include "screens/social/tasks/TasksScene.h"
#include "screens/stage/layers/LightTrigger.h"
#include "screens/stage/scene/GameScene.h"
#include "support_game/Scenario.h"
#include "ui/popups/PopUpLayers.h"

#include <string>

namespace {

using namespace Controller;
using dev::Leg;
namespace fs = std::filesystem;

void removeAsset(std::string_view file) {
    test::useScratchAssets();
    ASSERT_TRUE(fs::remove(test::scratchFolder() / file)) << file;
}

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
                         testing::Values(Damage{"img/StoryScene/skip.png", Leg::MainMenu, at<MainScene>},
                                         Damage{"ccb/RoundChooserLayer.xml", Leg::Story, at<StoryScene>},
                                         Damage{"img/RoundThumb.plist", Leg::Story, at<StoryScene>},
                                         Damage{"ccb/GameUiLayer.xml", Leg::StageChooser, atStageChooser},
                                         Damage{"armature/GameScene/effects.xml", Leg::StageChooser, atStageChooser},
                                         Damage{"conf/Stage/waves/customerwaves1-1.conf", Leg::StageChooser,
                                                atStageChooser},
                                         Damage{"ccb/GameSuccesLayer.xml", Leg::Stage, at<RoundChooserScene>},
                                         Damage{"CompanyInfoScene/mmlogo.png", Leg::Result, at<GameScene>},
                                         Damage{"Sound/sfx_start_game.mp3", Leg::Result, at<GameScene>}));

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

// The file is taken away, or, with a text, that text in it is replaced.
struct DamagedScene {
    const char* file;
    SceneBase* (*make)();
    const char* text = nullptr;
    const char* replacement = "";
};

void PrintTo(const DamagedScene& damage, std::ostream* out) {
    *out << damage.file << (damage.text ? " without " : "") << (damage.text ? damage.text : "");
}

void replaceInAsset(std::string_view file, std::string_view text, std::string_view replacement) {
    test::useScratchAssets();
    std::string content = engine::files::read(file).value();
    const std::size_t found = content.find(text);
    ASSERT_NE(found, std::string::npos) << text;
    content.replace(found, text.size(), replacement);
    test::writeFile(file, content);
}

class DamagedScenes : public DamagedScreens, public testing::WithParamInterface<DamagedScene> {};

TEST_P(DamagedScenes, DoNotOpen) {
    const DamagedScene& damage = GetParam();
    if (damage.text)
        replaceInAsset(damage.file, damage.text, damage.replacement);
    else
        removeAsset(damage.file);
    test::expectError(damage.file);
    SceneBase& before = scene();

    open(damage.make());
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

INSTANTIATE_TEST_SUITE_P(
    OneFileMissing, DamagedScenes,
    testing::Values(DamagedScene{"MarketUI.xml", []() -> SceneBase* { return MarketScene::create(Market::Coin); }},
                    DamagedScene{"MailUI.xml", []() -> SceneBase* { return engine::make<MailScene>(); }},
                    // A page whose tab is not in the menu.
                    DamagedScene{.file = "MailUI.xml",
                                 .make = []() -> SceneBase* { return engine::make<MailScene>(); },
                                 .text = R"(<item tag="3")",
                                 .replacement = R"(<item tag="4")"},
                    DamagedScene{"TasksUI.xml", []() -> SceneBase* { return engine::make<TasksScene>(); }},
                    DamagedScene{"TableCell/FriendsSearchCell.xml",
                                 []() -> SceneBase* { return FriendInviteScene::create(); }},
                    // The story's corner buttons are made when its pages end, long after it opened.
                    DamagedScene{"img/StoryScene/start.png",
                                 []() -> SceneBase* { return StoryScene::create(_StoryType::Introduction); }},
                    DamagedScene{"img/StoryScene/next.png",
                                 []() -> SceneBase* { return StoryScene::create(_StoryType::Introduction); }}));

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
    ASSERT_TRUE(engine::SpriteFrameCache::shared().addSheet(damage.sheet));
    test::expectError(damage.frame);

    EXPECT_FALSE(damage.isMade());
}

INSTANTIATE_TEST_SUITE_P(OnePictureMissing, DamagedWidgets,
                         testing::Values(
                             // Each of its cells is lit or put out.
                             DamagedWidget{"LightGauge", "img/GameScene/boss/light_progress.plist",
                                           "light_progress_cell_on.png",
                                           [] { return UI::LightTrigger::create() != nullptr; }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Its layout lists the dialog's parts as optional, for the dialogs that lack some.
TEST_F(DamagedScreens, ADialogWithoutAPartThatItNeedsIsNotShown) {
    test::useScratchAssets();
    std::string layout = engine::files::read("PopUp/ComfirmUI.xml").value();
    const std::size_t button = layout.find(R"(member="m_btnNo")");
    ASSERT_NE(button, std::string::npos);
    layout.replace(button, std::string_view(R"(member="m_btnNo")").size(), "");
    test::writeFile("PopUp/ComfirmUI.xml", layout);
    test::expectError("PopUp/ComfirmUI.xml");

    scene().showNotEnoughCoin(10);
    frames();
    EXPECT_FALSE(find<UI::ConfirmLayer>());
}

} // namespace
