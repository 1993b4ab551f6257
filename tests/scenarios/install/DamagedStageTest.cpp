// A damaged install, for the stage and the mini-games: what a game shows long after it opened (its pause menu, the
// fog's bubbles, the boss and its missiles, the results of a gauge) is checked as it opens, so that a game which could
// not show it does not open, instead of stopping or stranding the player halfway.
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "korvlib/random/Random.h"
#include "korvlib/text/StringHelper.h"
#include "scenarios/play/Play.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/minigames/flowers/FlowerValley.h"
#include "screens/minigames/gauges/ThermometerScene.h"
#include "screens/minigames/gauges/ThrowSoapScene.h"
#include "screens/stage/overlays/PauseLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "support_game/DamagedAssets.h"
#include "ui/popups/ToolTipLayer.h"
#include "ui/resources/LateAsset.h"
#include "ui/resources/MissingAsset.h"
#include "ui/resources/SharedAssets.h"
#include "ui/scenes/SceneBase.h"
#include "ui/widgets/Badges.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

using test::removeAsset;
using test::removeFrame;

using namespace Controller;
namespace fs = std::filesystem;

constexpr Data::StageInfo kPlainStage{0, 2};
constexpr Data::StageInfo kBossStage{2, 3};

struct DamagedStage {
    const char* file;
    Data::StageInfo stage;
    const char* shownLater; // Where the game would meet the file.
};

void PrintTo(const DamagedStage& damage, std::ostream* out) {
    *out << damage.file << " (" << damage.shownLater << ")";
}

class DamagedStages : public test::Play, public testing::WithParamInterface<DamagedStage> {};

TEST_P(DamagedStages, DoNotStartAndNameTheFile) {
    const DamagedStage& damage = GetParam();
    removeAsset(damage.file);
    // A sheet's frames are named after it: "img/BossAvatar/kappa_1.png" from "img/BossAvatar.plist".
    test::expectError(fs::path(damage.file).replace_extension().string());
    Controller::SceneBase& before = scene();

    Data::GameStartData start;
    start.stage = damage.stage;
    open(GameScene::create(start));
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

INSTANTIATE_TEST_SUITE_P(
    OneFileMissing, DamagedStages,
    testing::Values(DamagedStage{"ccb/PauseUI.xml", kPlainStage, "the pause menu"},
                    DamagedStage{"img/GameScene/common/bubble.png", kPlainStage, "the fog's bubbles, on a timer"},
                    DamagedStage{"img/GameScene/common/arrow_tips.png", kPlainStage, "an item without diamonds"},
                    DamagedStage{"img/GameScene/common/boss_trans_tips.png", kBossStage, "the boss's announcement"},
                    DamagedStage{"img/BossAvatar.plist", kBossStage, "the boss, once the fog has lifted"},
                    DamagedStage{"img/GameScene/boss/soap.png", kBossStage, "a missile at the boss"},
                    DamagedStage{"fonts/boss_hit.fnt", kBossStage, "a hit on the boss"},
                    DamagedStage{"armature/GameScene/boss/bosslight.xml", kBossStage,
                                 "the warning before the dark: without it the gauge never moves"},
                    DamagedStage{"armature/GameScene/boss/soapblast.xml", kBossStage,
                                 "the soap's burst: without it each hit would leave its missile behind"},
                    DamagedStage{"conf/Stage/shapes/round.plist", kPlainStage, "the pools' shapes: no one could win"},
                    DamagedStage{"conf/customer_mood.conf", kPlainStage,
                                 "the moods: an endless stage would never end"}));

// A resource group that loads whole but leaves out what a stage makes by name: the stage does not open, and the one
// line names the group that was to give it, not the figure or the body alone, and not once for each customer.
struct ThinGroup {
    const char* group;
    const char* listed; // Taken out of the group's list.
    const char* left;   // What is left in its place.
    const char* named;
};

void PrintTo(const ThinGroup& thin, std::ostream* out) {
    *out << thin.group << " without " << thin.listed;
}

class ThinGroups : public test::Play, public testing::WithParamInterface<ThinGroup> {};

TEST_P(ThinGroups, RefuseTheStageNamingTheGroup) {
    const ThinGroup& thin = GetParam();
    test::replaceInAsset(thin.group, thin.listed, thin.left);
    test::expectError(fmt::format("GameScene is not shown: {} is missing or damaged ({}", thin.group, thin.named));
    Controller::SceneBase& before = scene();

    Data::GameStartData start;
    start.stage = kPlainStage;
    open(GameScene::create(start));
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
    EXPECT_EQ(test::errorsLogged().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    WhatAStageMakesByName, ThinGroups,
    testing::Values(
        ThinGroup{"conf/Stage/resource/common.conf", R"("customers", )", "", R"(no armature of it holds "man_normal")"},
        ThinGroup{"conf/Stage/resource/common.conf", R"("troublemakers", )", "",
                  R"(no armature of it holds "troubleman_noface")"},
        ThinGroup{"conf/Stage/resource/common.conf", R"("customers.plist", )", "",
                  R"(no shapes file of it gives the body "man")"},
        ThinGroup{"conf/Stage/resource/common.conf", R"(, "hud.plist")", "",
                  R"(no shapes file of it gives the body "image_item_slot")"},
        // Its shapes under no folder are not loaded at all.
        ThinGroup{"conf/Stage/resource/pirate.conf", R"("root_path": "conf/Stage/shapes/")", R"("root_path": "")",
                  R"(no shapes file of it gives the body "background"; named in conf/Stage/stages.conf, [0].resource)"},
        ThinGroup{"conf/Stage/resource/pirate.conf", R"("round.plist")", "",
                  R"(no shapes file of it gives the body "background"; named in conf/Stage/stages.conf)"},
        // What would otherwise be read from disk as the stage plays, or never be there.
        ThinGroup{"conf/Stage/resource/common.conf", R"("combo.png", )", "",
                  R"(it does not list the picture "img/GameScene/combo.png")"},
        ThinGroup{"conf/Stage/resource/common.conf", R"("Items.plist")", "",
                  R"(it does not list the sheet "img/Items.plist")"},
        ThinGroup{"conf/Stage/resource/pirate.conf", R"("background.png", )", "",
                  R"(it does not list the picture "img/GameScene/pirate/background.png")"},
        // The placements of the light switch and of a wrong pool. (Placements that name an armature that no loaded
        // group holds are left out as they are read, in one line: the stage goes without those decorations.)
        ThinGroup{"conf/Stage/resource/pirate.conf", R"("light_switch.conf", "pirate.conf")", "",
                  "it lists no placements file, which give the places of the light switch"},
        ThinGroup{"conf/Stage/resource/common.conf", R"("wrong_pool.conf", "items.conf")", "",
                  "it lists no placements file, which give the places of the animation of a wrong pool"},
        // A body that its file left out is named with the fault.
        ThinGroup{"conf/Stage/shapes/hud.plist", "<key>fixtures</key><array>",
                  "<key>fixtures</key><integer>1</integer><key>unread</key><array>",
                  R"(image_item_slot.fixtures is "1", not a list)"},
        ThinGroup{"conf/Stage/shapes/customers.plist", "<key>fixtures</key><array>",
                  "<key>fixtures</key><array/><key>unread</key><array>", "man.fixtures is an empty list"}),
    [](const auto& info) { return std::to_string(info.index); });

// A stage refused as it prepares, whatever refused it, leaves the stream of chance where it found it: the game that it
// built drew from it, and the attempt after the refusal replays as if that one had not been made.
class RefusedStageChance : public test::Play, public testing::WithParamInterface<DamagedStage> {};

TEST_P(RefusedStageChance, IsAsItWasBefore) {
    const DamagedStage& damage = GetParam();
    removeAsset(damage.file);
    test::expectError(fs::path(damage.file).replace_extension().string());
    frames();
    const Korvlib::Random::Place before = Korvlib::Random::place();
    frames();
    ASSERT_EQ(Korvlib::Random::place(), before) << "the scene below draws by itself";

    Data::GameStartData start;
    start.stage = damage.stage;
    open(GameScene::create(start));
    EXPECT_FALSE(isAt<GameScene>());
    EXPECT_EQ(Korvlib::Random::place(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EachStepOfThePreparation, RefusedStageChance,
    testing::Values(DamagedStage{"conf/customer_mood.conf", kPlainStage, "the moods, as the data are checked"},
                    DamagedStage{"img/GameScene/common/bubble.png", kPlainStage, "a late picture, checked with them"},
                    DamagedStage{"conf/Stage/shapes/round.plist", kPlainStage,
                                 "the pools' shapes, as the stage is built"},
                    DamagedStage{"img/BossAvatar.plist", kBossStage, "the boss's faces"}));

// A stage that opens did draw as it was built: its item waves chose their items.
using OpenedStageChance = test::Play;

TEST_F(OpenedStageChance, WasDrawnFrom) {
    const Korvlib::Random::Place before = Korvlib::Random::place();
    Data::GameStartData start;
    start.stage = kPlainStage;
    open(GameScene::create(start));
    ASSERT_TRUE(isAt<GameScene>());
    EXPECT_NE(Korvlib::Random::place(), before);
}

// Each file that a class of the boss's stage shows late, taken away in turn, or its frame taken out of its sheet: the
// handle through which the class shows it is what the stage checks, so the stage does not open and the log names it.
void removePart(const UI::LatePart& part) {
    if (part.frame.empty())
        removeAsset(part.file);
    else
        removeFrame(part.file, part.frame);
    test::expectError(part.frame.empty() ? fs::path(part.file).replace_extension().string() : part.frame);
}

std::string nameOf(const testing::TestParamInfo<UI::LatePart>& info) {
    std::string name = fmt::format("{}_{}", info.index, info.param.frame.empty() ? info.param.file : info.param.frame);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class LateFilesOfABoss : public test::Play, public testing::WithParamInterface<UI::LatePart> {};

TEST_P(LateFilesOfABoss, AreEachCheckedAsItsStageOpens) {
    removePart(GetParam());
    Controller::SceneBase& before = scene();

    Data::GameStartData start;
    start.stage = kBossStage;
    open(GameScene::create(start));
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

INSTANTIATE_TEST_SUITE_P(EachInTurn, LateFilesOfABoss,
                         testing::ValuesIn(UI::LateAsset::partsOf(UI::ShownIn::BossStage, kBossStage.getStageIndex())),
                         nameOf);

// The menu was built as the stage opened, so both ways to pause still show it, and it still leads on. A layout file
// is read once in the program's life, so taking it away would not stop a menu built again at each pause; its picture,
// whose sheet is read again when next asked for, does.
class KeptPauseMenu : public test::Play {};

TEST_F(KeptPauseMenu, OpensByTheButtonAndAfterTheBackground) {
    start(kPlainStage, {kMan, kMan});
    removeAsset("ccb/PauseUI.xml");
    removeFrame("img/Pause.plist", "img/Pause/nap.png");

    tap("m_pause");
    ASSERT_TRUE(find<UI::PauseLayer>());
    EXPECT_FALSE(game().isRunning());
    tap("m_btnResume");
    EXPECT_TRUE(game().isRunning());

    background();
    foreground();
    frames();
    ASSERT_TRUE(find<UI::PauseLayer>());
    tap("m_btnExit");
    EXPECT_TRUE(waitForScene<RoundChooserScene>());
}

// A mini-game runs outside the scene manager; its factory gives null instead.
struct DamagedMiniGame {
    const char* name;
    const char* file;
    const char* frame; // Of that sheet, if any; else the file is taken away.
    engine::Scene* (*make)();
};

void PrintTo(const DamagedMiniGame& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedMiniGames : public test::Scenario, public testing::WithParamInterface<DamagedMiniGame> {
protected:
    DamagedMiniGames() { launchEmpty(); }
};

TEST_P(DamagedMiniGames, AreNotMadeAndTheLogNamesTheFile) {
    const DamagedMiniGame& damage = GetParam();
    if (damage.frame)
        removeFrame(damage.file, damage.frame);
    else
        removeAsset(damage.file);
    test::expectError(damage.frame ? damage.frame : damage.file);

    EXPECT_EQ(damage.make(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    OneFileMissing, DamagedMiniGames,
    testing::Values(DamagedMiniGame{"ValleyPause", "ccb/PauseUI.xml", nullptr,
                                    []() -> engine::Scene* { return FlowerValley::create(); }},
                    // The first flower opens a second after the start.
                    DamagedMiniGame{"ValleyRing", "img/FlowerValley.plist", "img/FlowerValley/icon_cicle.png",
                                    []() -> engine::Scene* { return FlowerValley::create(); }},
                    // Shown by a time-out, or by the release of the bar.
                    DamagedMiniGame{"SoapSparks", "img/SmallGame/explodingring.plist", nullptr,
                                    []() -> engine::Scene* { return ThrowSoapScene::create(); }},
                    DamagedMiniGame{"ThermometerStars", "img/SmallGame/stars.png", nullptr, &ThermometerScene::scene}),
    [](const auto& info) { return std::string(info.param.name); });

class LateFilesOfTheValley : public test::Scenario, public testing::WithParamInterface<UI::LatePart> {
protected:
    LateFilesOfTheValley() { launchEmpty(); }
};

TEST_P(LateFilesOfTheValley, AreEachCheckedAsItOpens) {
    removePart(GetParam());
    EXPECT_EQ(FlowerValley::create(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachInTurn, LateFilesOfTheValley,
                         testing::ValuesIn(UI::LateAsset::partsOf(UI::ShownIn::FlowerValley, 0)), nameOf);

class DamagedBadgesAndTips : public test::Scenario {
protected:
    DamagedBadgesAndTips() { launchEmpty(); }
};

// A badge appears when a reply or a purchase asks for it, so it is made with its button.
TEST_F(DamagedBadgesAndTips, ABadgeIsRefusedWithItsButton) {
    removeFrame(UI::kCommonSheet, "img/Common/icon_reddot.png");
    EXPECT_THROW(engine::make<UI::RedDotButton>(), engine::MissingAsset);
    removeFrame(UI::kCommonSheet, "img/Common/bg_count_11_10_1_1.png");
    struct CountedNode : engine::Node, UI::Countable {
        engine::Node* getNode() override { return this; }
    };
    EXPECT_THROW(engine::make<CountedNode>(), engine::MissingAsset);
}

// Every scene makes its tip, and the tip is what tells the player of a missing file.
TEST_F(DamagedBadgesAndTips, ATipWithoutItsBoxStillShowsItsText) {
    removeFrame(UI::kCommonSheet, "img/Common/bg_tips_13_12_1_1.png");
    test::expectError("img/Common/bg_tips_13_12_1_1.png");

    auto* tip = engine::make<UI::ToolTipLayer>();
    tip->show(scene(), "热水", UI::Modal::No);
    frames();
    EXPECT_TRUE(shows("热水"));
}

} // namespace
