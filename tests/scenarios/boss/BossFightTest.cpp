#include "dev/game/Stages.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/controls/DialGauge.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "player/UserDataHelper.h"
#include "rules/RegularGame.h"
#include "rules/stages/BossStage.h"
#include "rules/stages/StageConfigManager.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/stage/boss/BossAvatarSprite.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/pools/PoolSprites.h"
#include "screens/stage/result/GameResultLayer.h"
#include "screens/stage/scene/StageChangeHelper.h"
#include "support_game/Scenario.h"
#include "ui/resources/LateAsset.h"
#include "ui/resources/ResourceManager.h"

#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace UI;
using BossFightTest = test::Scenario;
using StageChangeTest = test::Scenario;

TEST_F(BossFightTest, TheFirstBossFallsToServedCustomers) {
    launchEmpty();
    startStage(*this, {0, 3});
    const engine::DialGauge& strength = get<engine::DialGauge>();
    int knocks = 0;
    while (strength.value() > 0) {
        serveUntil(*this, [&] { return strength.value() == 0 || find<IceboundSprite>(); });
        if (const auto* ice = find<IceboundSprite>()) {
            tap(*ice);
            ++knocks;
        }
        ASSERT_FALSE(find<GameResultLayer>());
    }
    EXPECT_GE(knocks, 3);
    wait(3);
    EXPECT_TRUE(find<GameResultLayer>());
    EXPECT_EQ(get<BossAvatarSprite>().opacity(), 0);
    EXPECT_EQ(Utils::UserDataHelper::getInstance().getMaxRoundUnlocked(), 1);
}

// Each of the two makes an armature of its own, whose file is read again when it has been let go of: the order of the
// reads is the order in which they hear of it.
TEST_F(BossFightTest, ADarkerLevelReachesTheLightSwitchBeforeTheBoss) {
    launchEmpty();
    auto& boss = dynamic_cast<Model::BossStage&>(startStage(*this, {1, 3}).getGame().getCurrentStage());
    ASSERT_TRUE(boss.haveDarkData());
    constexpr std::string_view kSwitchFile = "armature/GameScene/boss/bosslight";
    constexpr std::string_view kBossFile = "armature/GameScene/boss/bosslightboss";
    for (const std::string_view file : {kSwitchFile, kBossFile})
        engine::ArmatureCache::shared().remove(file);

    std::mutex mutex;
    std::vector<std::string> read;
    engine::files::setAssetObserver([&](std::string_view path) {
        const std::lock_guard lock(mutex);
        for (const std::string_view file : {kSwitchFile, kBossFile}) {
            if (path == std::string(file) + ".xml" && (read.empty() || read.back() != file))
                read.emplace_back(file);
        }
    });
    boss.darkLevelIncreaseEvent.fire(1);
    engine::files::setAssetObserver({});
    EXPECT_THAT(read, testing::ElementsAre(kSwitchFile, kBossFile));
}

TEST_F(StageChangeTest, IsWhiteHalfwayAndHandsOverAfterASecond) {
    launchEmpty();
    Controller::GameScene& game = startStage(*this, {0, 2});
    const auto config = Utils::ResourceManager::parseFile("conf/Stage/resource/pirate.conf");
    RegularStageLayer* incoming = RegularStageLayer::create({0, 0}, config);
    incoming->addChild(engine::make<engine::ColorLayer>(test::kGreen), 2000);
    game.replaceRunStageLayer(
        engine::make<Controller::StageChangeHelper>(game, *incoming, *game.getCurrentStageLayer()), true);
    const auto floorColour = [this] { return screenshot().at(300, 400); };

    frames();
    EXPECT_FALSE(game.getGame().isRunning());
    EXPECT_GT(floorColour().r, 50);
    wait(0.5f);
    EXPECT_THAT(floorColour(), test::Near(engine::kWhite));
    wait(0.45f);
    EXPECT_LT(floorColour().r, 50);
    EXPECT_NE(game.getCurrentStageLayer(), incoming);
    wait(0.1f);
    EXPECT_EQ(game.getCurrentStageLayer(), incoming);
    EXPECT_TRUE(game.getGame().isRunning());
}

// What a boss's stage shows, from the lifting of its fog to the boss's fall, darkness and frost included, was read from
// disk as the stage was prepared; only its sounds, its tutorial (which the stage is whole without) and the items' rules
// are read as they come.
std::vector<std::string> readWhileTheBossIsFought(test::Scenario& play, Controller::GameScene& game) {
    std::mutex mutex;
    std::vector<std::string> late;
    engine::files::setAssetObserver([&](std::string_view path) {
        const std::lock_guard lock(mutex);
        const bool expected = path.starts_with("Sound/") || path.starts_with("conf/item/") ||
                              path.starts_with("img/Guide.") || path.starts_with("armature/GameScene/guide/");
        if (!expected)
            late.emplace_back(path);
    });
    skipOpening(play);
    auto& boss = dynamic_cast<Model::BossStage&>(game.getGame().getCurrentStage());
    if (boss.haveDarkData())
        boss.darkLevelIncreaseEvent.fire(1);
    const engine::DialGauge& strength = play.get<engine::DialGauge>();
    while (strength.value() > 0) {
        serveUntil(play, [&] { return strength.value() == 0 || play.find<IceboundSprite>(); });
        if (const auto* ice = play.find<IceboundSprite>())
            play.tap(*ice);
    }
    engine::files::setAssetObserver({});
    return late;
}

std::vector<std::string> readWhileTheBossIsFought(test::Scenario& play, Data::StageInfo stage) {
    play.launchEmpty();
    return readWhileTheBossIsFought(play, openStage(play, stage));
}

TEST_F(BossFightTest, TheIceBossShowsNoPictureThatItsStageDidNotReadAsItWasPrepared) {
    EXPECT_THAT(readWhileTheBossIsFought(*this, {0, 3}), testing::IsEmpty());
}

TEST_F(BossFightTest, TheDarkBossShowsNoPictureThatItsStageDidNotReadAsItWasPrepared) {
    EXPECT_THAT(readWhileTheBossIsFought(*this, {1, 3}), testing::IsEmpty());
}

// The scene of a retried fight is prepared while the beaten one still stands, and the files that both show are the
// new one's once the old one has gone.
TEST_F(BossFightTest, ARetriedBossShowsNoPictureThatItsStageDidNotReadAsItWasPrepared) {
    ASSERT_THAT(readWhileTheBossIsFought(*this, {1, 3}), testing::IsEmpty());
    ASSERT_TRUE(waitUntil([this] { return find<GameResultLayer>() != nullptr; }, 15));
    wait(2);
    const Controller::SceneBase* beaten = &scene(); // Not held: it goes as it would.
    tap("m_restartButton");
    ASSERT_TRUE(waitUntil([&] { return &scene() != beaten && isAt<Controller::GameScene>(); }, 15));
    frames();
    EXPECT_THAT(readWhileTheBossIsFought(*this, get<Controller::GameScene>()), testing::IsEmpty());
}

// What the stage keeps ahead of showing it, its groups' pictures and its late ones, is kept by each of them once,
// however often the stage is retried, and let go of when the stage is left.
TEST_F(BossFightTest, ALeftStageKeepsNoPictureThatItKeptAheadEvenAfterARetry) {
    ASSERT_THAT(readWhileTheBossIsFought(*this, {1, 3}), testing::IsEmpty());
    ASSERT_TRUE(waitUntil([this] { return find<GameResultLayer>() != nullptr; }, 15));
    wait(2);
    const Controller::SceneBase* beaten = &scene();
    tap("m_restartButton");
    ASSERT_TRUE(waitUntil([&] { return &scene() != beaten && isAt<Controller::GameScene>(); }, 15));
    frames();

    std::vector<std::string> kept;
    for (const UI::ShownIn place : {UI::ShownIn::Stage, UI::ShownIn::BossStage}) {
        for (const UI::LatePart& part : UI::LateAsset::partsOf(place, 0)) {
            if (part.frame.empty() && part.file.ends_with(".png")) // Not a font or an armature.
                kept.push_back(part.file);
        }
    }
    const int stageIndex = get<Controller::GameScene>().getGame().getStageIndex();
    for (const std::string& group :
         {std::string(Controller::GameScene::kCommonResources),
          Model::StageConfigManager::sharedStageConfigManager().getRegularResourceConfig(stageIndex)}) {
        const Model::ResourceConfig listed = Utils::ResourceManager::parseFile(group);
        for (const std::string& image : listed.images.elements)
            kept.push_back(listed.images.root + image);
    }
    ASSERT_GT(kept.size(), 10U);
    engine::TextureCache& cache = engine::TextureCache::shared();
    for (const std::string& picture : kept)
        EXPECT_TRUE(cache.isKept(picture)) << picture;

    skipOpening(*this);
    tap("m_pause");
    tap("m_btnExit");
    ASSERT_TRUE(waitForScene<Controller::RoundChooserScene>());
    for (const std::string& picture : kept)
        EXPECT_FALSE(cache.isKept(picture)) << picture;
}

} // namespace
