// A damaged install, on the screens around the game: the menus, the markets and the pets. A screen that would miss a
// file, even one that it needs only later (when a reply comes, a card turns or a switch is tapped), does not open: the
// player stays where they were, with the tip, and the log names the file. A scene that fails to prepare hears nothing
// more, not even the replies to what it asked for.
#include "dev/game/Pets.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/LoginClients.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/rounds/RoundThumbSprite.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/pets/feeding/PetFeedScene.h"
#include "screens/pets/lottery/PetLotteryScene.h"
#include "screens/pets/upgrade/PetUpgradeScene.h"
#include "screens/shop/markets/MarketScenes.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "support_game/DamagedAssets.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

using test::removeAsset;
using test::removeFrame;

using namespace Controller;
namespace fs = std::filesystem;

class DamagedMenus : public test::Scenario {
protected:
    DamagedMenus() { launchEmpty(); }

    void expectLeftWhereTheyWere(SceneBase& before) {
        EXPECT_EQ(&scene(), &before) << dev::className(typeid(scene()));
        EXPECT_TRUE(shows(localized("tip_files_missing")));
    }

    test::GameServer server;
};

// The file is taken away, or, with a sheet, the frame is taken out of it.
struct DamagedMenu {
    const char* name;
    const char* file;
    SceneBase* (*make)();
    const char* frame = nullptr;
    void (*setUp)(test::GameServer&) = nullptr;
};

void PrintTo(const DamagedMenu& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedMenuScenes : public DamagedMenus, public testing::WithParamInterface<DamagedMenu> {};

TEST_P(DamagedMenuScenes, DoNotOpen) {
    const DamagedMenu& damage = GetParam();
    // Before the server's part, which may read the file: the pets' prices read the pets' table.
    if (damage.frame)
        removeFrame(damage.file, damage.frame);
    else
        removeAsset(damage.file);
    if (damage.setUp)
        damage.setUp(server);
    test::expectError(damage.frame ? damage.frame : damage.file);
    SceneBase& before = scene();

    open(damage.make());
    ASSERT_TRUE(dev::ScriptedServer::settle());
    settle();
    expectLeftWhereTheyWere(before);
}

// The server describes the pet, or starts the lottery, so that only the file is missing.
void prepareFeeding(test::GameServer& server) {
    using namespace dev::literals;
    dev::becomePetKeeper(server, 1000, 15);
    server.reply(test::ProtocolId::PetInfo, dev::wire(1_u8, 12_u8, 10_u16, 40_u16, 0_u32));
}

void prepareUpgrade(test::GameServer& server) {
    dev::becomePetKeeper(server, 1000, 15);
    server.reply(test::ProtocolId::UpgradePet, dev::petGrade(9, 900, 0));
}

void prepareLottery(test::GameServer& server) {
    dev::becomePetKeeper(server, 1000, 15);
    dev::scriptLottery(server);
}

INSTANTIATE_TEST_SUITE_P(
    OneFileMissing, DamagedMenuScenes,
    testing::Values(
        // Built when the server has named the recharge activity.
        DamagedMenu{"DiamondMarket", "MarketUI.xml",
                    []() -> SceneBase* { return MarketScene::create(Market::Diamond); }},
        DamagedMenu{.name = "PetFeeding",
                    .file = "PetFeed.xml",
                    .make = []() -> SceneBase* { return PetFeedScene::create(dev::kPetKeeperUid, _pet_id::Lion); },
                    .setUp = prepareFeeding},
        // Without the pets' table no pet has a name or a picture.
        DamagedMenu{.name = "PetFeedingWithoutThePets",
                    .file = "conf/pet/pet_resource.plist",
                    .make = []() -> SceneBase* { return PetFeedScene::create(dev::kPetKeeperUid, _pet_id::Lion); },
                    .setUp = prepareFeeding},
        DamagedMenu{.name = "PetUpgradeWithoutThePets",
                    .file = "conf/pet/pet_resource.plist",
                    .make = []() -> SceneBase* { return PetUpgradeScene::create(_pet_id::Lion); },
                    .setUp = prepareUpgrade},
        // Shown when a card that was drawn has turned over.
        DamagedMenu{.name = "PetLotteryPrize",
                    .file = "PetLottery/OpenCardLayer.xml",
                    .make = []() -> SceneBase* { return PetLotteryScene::create(_pet_id::Lion); },
                    .setUp = prepareLottery},
        // Shown once music is switched off.
        DamagedMenu{.name = "SettingsSwitch",
                    .file = "img/SettingLayer.plist",
                    .make = []() -> SceneBase* { return SettingScene::create(); },
                    .frame = "img/SettingLayer/btn_bgm_close.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lottery finds its cards by their tags, from the first on: without a card tagged 1 it has none to draw.
TEST_F(DamagedMenus, TheLotteryWithoutItsFirstCardDoesNotOpen) {
    test::replaceInAsset("PetLottery.xml", R"(tag="1")", R"(tag="0")");
    prepareLottery(server);
    test::expectError("PetLottery.xml is missing or damaged (its m_cardsLayer has no card tagged 1)");
    SceneBase& before = scene();

    open(PetLotteryScene::create(_pet_id::Lion));
    ASSERT_TRUE(dev::ScriptedServer::settle());
    settle();
    expectLeftWhereTheyWere(before);
}

// Each round's background is its own: without one, that round is refused, with the tip, and the others open.
TEST_F(DamagedMenus, OnlyTheRoundWithoutItsBackgroundIsRefused) {
    removeAsset("img/GameScene/chinese/background.png");
    test::expectError("img/GameScene/chinese/background.png");
    Utils::UserDataHelper::getInstance().setMaxStageUnlocked(1, 0);
    open(RoundChooserScene::create());
    ASSERT_TRUE(isAt<RoundChooserScene>());
    SceneBase& chooser = scene();
    const auto tapCard = [this](int round) {
        const auto cards = findAll<UI::RoundThumbSprite>();
        tap(**std::ranges::find(cards, round, &engine::Node::tag));
        settle();
    };

    tapCard(1); // Centred already, as the highest round open.
    EXPECT_FALSE(find("m_labelButtons"));
    expectLeftWhereTheyWere(chooser);

    tapCard(0);
    tapCard(0);
    EXPECT_TRUE(find("m_labelButtons"));
    EXPECT_EQ(&scene(), &chooser);
}

TEST_F(DamagedMenus, TheEndlessBoardDoesNotOpenAndThePlayerStaysOnTheChooser) {
    removeAsset("ccb/EndlessRankLayer.xml");
    test::expectError("ccb/EndlessRankLayer.xml");
    Utils::UserDataHelper::getInstance().setMaxStageUnlocked(0, 4);
    open(RoundChooserScene::create());
    const auto cards = findAll<UI::RoundThumbSprite>();
    tap(**std::ranges::find(cards, 0, &engine::Node::tag));
    settle();
    SceneBase& chooser = scene();
    tap(*get("m_labelButtons").childByTag(4));
    settle();
    ASSERT_FALSE(isAt<EndlessRankScene>());
    expectLeftWhereTheyWere(chooser);
    EXPECT_TRUE(find("m_labelButtons"));
}

// Asks the server while it prepares, through the waiting client and through one of its own, and then misses a file.
class AskingScene : public SceneBase {
public:
    std::string_view getName() const override { return "AskingScene"; }

    int replies = 0;

private:
    void initData() override {
        auto& waiting = makePreparingClient<Model::UserStandAloneClient>();
        waiting.loginEvent.connect(this, [this] { ++replies; });
        waiting.postLogin();
        auto* own = engine::make<Model::UserStandAloneClient>();
        own->loginEvent.connect(this, [this] { ++replies; });
        own->postLogin();
    }

    void initUI() override {
        addChild(&UI::LayoutFileHelper::create("ccb/AskingScene", this));
        raiseInitUIDoneEvent();
    }
};

// Prepared ahead of being shown, as the chooser is to show a stage's card, and refused then: it is not built again as
// it is opened, nor told again.
TEST_F(DamagedMenus, ASceneRefusedAheadIsToldOnce) {
    removeAsset("ccb/StageChooserLayer.xml");
    test::expectError("StageChooserLayer.xml");
    SceneBase& before = scene();
    auto* chooser = RoundChooserScene::create();
    chooser->setStage(1);
    open(chooser);
    settle();
    EXPECT_EQ(test::errorsLogged().size(), 1U);
    expectLeftWhereTheyWere(before);
}

TEST_F(DamagedMenus, ASceneThatFailsToPrepareHearsNoReply) {
    test::expectError("ccb/AskingScene");
    SceneBase& before = scene();
    // Held, as whatever opens a scene may hold it, so that only the scene's own cut keeps the replies away.
    const engine::Ref<AskingScene> asking = engine::make<AskingScene>();
    Korvlib::EventTarget listener;
    int failures = 0;
    asking->prepareFailedEvent.connect(&listener, [&failures] { ++failures; });

    open(asking.get());
    ASSERT_TRUE(dev::ScriptedServer::settle());
    settle();
    EXPECT_EQ(server.requests(test::ProtocolId::Login).size(), 2U);
    EXPECT_EQ(asking->replies, 0);
    EXPECT_EQ(failures, 1);
    expectLeftWhereTheyWere(before);
}

} // namespace
