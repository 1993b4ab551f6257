/*
 * Plays stages to their end, or up to the moment in question, and checks who wins, why a game is
 * lost and what a resurgence leaves. The fixture's start builds the game; letIn, serve and
 * dropInWrongPool act for the player, tick and play move time, and the outcome gathers in wins,
 * failures and reports. A new start begins without wins or failures, while reports carry on from
 * the game before. Other tests look at the list of rounds, or fill the bonus of a stage that has
 * no game.
 */
#include "GameTest.h"
#include "engine/io/Files.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/items/ItemFactory.h"
#include "rules/stages/StageConfigManager.h"
#include "support/Sandbox.h"

namespace test {

using RegularGameTest = GameTest;
using testing::Contains;
using testing::SizeIs;

TEST_F(RegularGameTest, TheFirstRoundIsWonByASlowPlayerAndLostByAnIdleOne) {
    for (int section = 0; section <= Data::StageInfo::kBossSection; ++section) {
        SCOPED_TRACE(section);
        start({0, section});
        play(1200, 120'000);
        EXPECT_EQ(wins, 1);
        EXPECT_THAT(failures, IsEmpty());
        EXPECT_GT(game->getElapsed(), 45'000);

        start({0, section});
        // A pace as long as the limit leaves the customers unserved until one explodes.
        play(120'000, 120'000);
        EXPECT_THAT(failures, ElementsAre(_GameFailedType::Explode));
    }
}

TEST_F(RegularGameTest, TheEndlessStageOutrunsThePlayerInTheEnd) {
    start(kEndless);
    const Heard fullPools(data().fullPoolEvent);
    // The fifteen minutes are a cap; a customer every 500 ms is too slow long-term, and the stage
    // ends by itself.
    play(500, 15 * 60'000);
    EXPECT_THAT(failures, ElementsAre(_GameFailedType::Explode));
    EXPECT_GT(game->getElapsed(), 40'000);
    EXPECT_THAT(reports, Contains(testing::StartsWith("item")));
    EXPECT_EQ(wins, 0);
}

TEST_F(RegularGameTest, EveryRoundAndEveryItemIsConfigured) {
    start(kRegular);
    game->loadConfigs();
    const auto& rounds = Model::StageConfigManager::sharedStageConfigManager();
    // Rounds count from 0 here and from 1 in the message: 11 is the twelfth and last, and asking
    // for 12 names round 13.
    EXPECT_EQ(rounds.getRegularResourceConfig(11), "conf/Stage/resource/alien.conf");
    EXPECT_THAT([&] { rounds.getRegularResourceConfig(12); },
                testing::ThrowsMessage<engine::MissingAsset>(
                    testing::StrEq("conf/Stage/stages.conf is missing or damaged (it has no round 13)")));

    EXPECT_THAT(Utils::ItemFactory::shareInstance().getItems(), SizeIs(30));
    EXPECT_TRUE(Utils::ItemFactory::shareInstance().getItemBuff(_item_id::CoinAddition_Lv4));
}

// A round is found by its place in the list, so a list whose ids say other places, or are no numbers, is damaged; so
// is one with a round whose stages could not be built, for want of its resources or since they lead back to the list.
TEST_F(RegularGameTest, AListOfRoundsWhoseIdsAreNotTheirPlacesOrWithoutResourcesIsRefused) {
    const std::pair<const char*, const char*> lists[] = {
        {R"([{"stage_id": 2, "resource": "a.conf"}])", "[0].stage_id is 2, outside 1 to 1"},
        {R"([{"stage_id": 1, "resource": "a.conf"}, {"stage_id": "2", "resource": "b.conf"}])",
         "[1].stage_id is \"2\", not a number"},
        {R"([{"stage_id": 1, "resource": "a.conf"}, {"stage_id": 2}])", "[1].resource is missing"},
        {R"([{"stage_id": 1, "resource": 7}])", "[0].resource is 7, not a text"},
        {R"([{"stage_id": 1, "resource": ""}])", "[0].resource is empty"},
        // A round whose group is the list itself: a loop, which refuses the list whole, as any damage of it does.
        {R"([{"stage_id": 1, "resource": "a.conf"}, {"stage_id": 2, "resource": "conf/Stage/stages.conf"}])",
         "conf/Stage/stages.conf is missing or damaged (it names itself, at [1].resource)"},
    };
    for (const auto& [list, fault] : lists) {
        useScratchAssets();
        engine::files::checkAgainstList(false);
        writeFile("conf/Stage/stages.conf", list);
        // The lists go to the same path, so one cached from the case before must not be read
        // again.
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        auto& rounds = Model::StageConfigManager::sharedStageConfigManager();
        // init lets a damaged list pass, and the request for a round throws. Round 0 is asked for
        // even where the second entry is at fault, since one bad entry refuses the whole list.
        rounds.init();
        EXPECT_THAT([&] { rounds.getRegularResourceConfig(0); },
                    testing::ThrowsMessage<engine::MissingAsset>(testing::HasSubstr(fault)))
            << list;
    }
}

TEST_F(RegularGameTest, AWaveComesAfterItsDelayAndTheStageEndsWhenTheFloorIsEmpty) {
    start(kRegular, R"("waves": [{"delay": 1000, "top_door": [17, 18], "bottom_door": [17, 17, 67, 18]}])");
    tick(1000);
    game->pause();
    // The 1000 ms before only reached the delay, and paused time does not count, so the wave needs
    // the 1 ms after the resume.
    tick(5000);
    EXPECT_THAT(floor, IsEmpty());

    game->resume();
    tick(1);
    std::vector<int> paths;
    for (const Model::CustomerBase* customer : floor)
        paths.push_back(static_cast<int>(customer->getPath()));
    // The three paths are dealt in turn across all six customers, not afresh for each door.
    EXPECT_THAT(paths, ElementsAre(1, 2, 0, 1, 2, 0));

    letIn();
    while (!floor.empty()) {
        // A tick with someone still on the floor would show a stage that ends too early.
        tick(1);
        EXPECT_EQ(wins, 0);
        serve(floor.back());
    }
    tick(1);
    tick(1);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(game->canUseItem(_item_id::HappyCandy));
}

// The scene's check refuses such a stage, and names why; the stage that was built for it plays nothing.
TEST_F(RegularGameTest, AStageWithoutCustomersOrHitPointsIsNotWon) {
    // The texts come to nothing in different ways: unreadable, an empty list, entries without a
    // usable customer. The last boss has a customer but no hit points, and having none from the
    // start must not count as beaten.
    const std::pair<Data::StageInfo, std::string_view> cases[] = {{kRegular, "not json"},
                                                                  {kRegular, R"("waves": [])"},
                                                                  {kRegular, R"("waves": [7, {"top_door": [5]}])"},
                                                                  {kBoss, ""},
                                                                  {kBoss, R"("waves": [{"top_door": [17]}])"}};
    for (const auto& [stage, members] : cases) {
        start(stage, members);
        play(100, 1000);
        EXPECT_EQ(wins, 0) << members;
    }
}

TEST_F(RegularGameTest, ACustomerLeftWalkingSoursAndExplodesWhileTheOthersWait) {
    startWith("17, 18");
    const Heard moods(bather(0).moodChangedEvent);
    bather(1).NormalCustomerStatusChanged(_normal_customer_status::Grabbed);
    // The added time reaches customers who are already inside: mad comes at 4000 instead of 3000.
    game->getCustomerNormalTime().setBaseValue(1000);

    tick(3999);
    EXPECT_THAT(moods, IsEmpty());
    tick(1);
    // A tick moves the mood on by one step, however long it is: 9000 ms give crazy, and the next 1
    // ms the explosion.
    tick(9000);
    EXPECT_THAT(moods, ElementsAre(Mood::Mad, Mood::Crazy));
    tick(1);
    EXPECT_EQ(moods.back(), Mood::Explode);

    bather(1).NormalCustomerStatusChanged(_normal_customer_status::Walk);
    // This would be long enough to turn her mad, but she waits while the other one explodes.
    tick(9000);
    EXPECT_EQ(bather(1).getMood(), Mood::Normal);

    bather(0).AnimationExplodeDone(false);
    // The game is already lost, so this mistake adds no second failure.
    dropInWrongPool(floor[1]);
    EXPECT_THAT(failures, ElementsAre(_GameFailedType::Explode));
    EXPECT_EQ(reports.back(), "explode 0");
}

TEST_F(RegularGameTest, TheWrongPoolEndsTheGameAndThenCostsItsBathers) {
    startWith("18, 18, 17");
    serve(floor[0]);
    serve(floor[0]);
    int scoreAtGameOver = 0;
    game->gameOverEvent.connect(this, [&] { scoreAtGameOver = data().getScore(); });

    dropInWrongPool(floor[0]);
    EXPECT_THAT(failures, ElementsAre(_GameFailedType::WrongInWomanPool));
    // 100 for the first woman and 200 for the second. The event is fired before the pool's 200
    // points are taken off, so a listener still sees the full score.
    EXPECT_EQ(scoreAtGameOver, 300);
    EXPECT_EQ(data().getScore(), 100);
}

TEST_F(RegularGameTest, CustomersMayBeClearedFromInsideTheirOwnEvents) {
    startWith("17, 18, 18");
    bather(0).moodChangedEvent.connect(this, [this] {
        // The first customer is cleared while its own event is being fired, and the second in the
        // same tick. The fixture's list keeps both, so index 2 still names the third, who must get
        // her turn all the same.
        floor[0]->clear(false);
        floor[1]->clear(false);
    });
    tick(3000);
    EXPECT_EQ(bather(2).getMood(), Mood::Mad);

    // Here the customer is cleared inside the very IntoPool call that loses the game.
    game->gameOverEvent.connect(this, [this] { floor[2]->clear(false); });
    floor[2]->IntoPool(kMan);
    EXPECT_THAT(failures, ElementsAre(_GameFailedType::WrongInManPool));
}

TEST_F(RegularGameTest, AResurgenceClearsTheFloorEndsTheItemsAndRepeatsTheLastWave) {
    for (const Data::StageInfo stage : {kRegular, kEndless}) {
        start(stage, R"("waves": [{"top_door": [17]}, {"top_door": [67]}])");
        tick(1);
        tick(1);
        letIn();
        game->useItem(_item_id::DoubleScore);
        // The trouble-maker takes the one heart there is.
        dropInWrongPool(floor[1]);
        EXPECT_THAT(failures, ElementsAre(_GameFailedType::NoHeart));
        EXPECT_FALSE(game->canUseItem(_item_id::HappyCandy));

        data().doResurgenceSuccess(false);
        EXPECT_THAT(floor, IsEmpty());
        EXPECT_EQ(data().getHeart(), 1);
        EXPECT_EQ(game->getScorePerCustomer().getValue(), 100);

        // Both waves have already come, so a new customer can only be the last wave's, sent again.
        tick(1);
        ASSERT_THAT(floor, SizeIs(1));
        letIn();
        dropInWrongPool(floor[0]);
        EXPECT_THAT(failures, ElementsAre(_GameFailedType::NoHeart, _GameFailedType::NoHeart));
        // The floor is empty and the waves are used up, which must not win a game that is lost.
        tick(1);
        EXPECT_EQ(wins, 0);
    }
}

TEST_F(RegularGameTest, AGameClosesOnlyItsOwnEntryOfTheStageLog) {
    start({0, 0});
    // Moved out, the first game lives on past the start of the second. When it ends, the open
    // entry belongs to the second game, so no "close log" may be reported.
    auto previous = std::move(game);
    start({0, 1});
    previous.reset();
    EXPECT_THAT(reports, ElementsAre("start 0", "open log 0", "start 1", "open log 1"));

    // A boss opens no entry, so the game before it still has its own to close.
    reports.clear();
    start(kBoss);
    EXPECT_THAT(reports, ElementsAre("close log"));
    // The boss game has no entry to close, so its end adds no report.
    game.reset();
    EXPECT_THAT(reports, SizeIs(1));
}

TEST(RegularStage, TheBonusFillsFromScoreAndStartsOver) {
    Model::RegularStage stage({}, {}, {}, 300);
    const Heard progress(stage.bonusProgressEvent);
    const Heard completions(stage.bonusCompleteEvent);
    stage.IncrBonus(200);
    stage.IncrBonus(200);
    using Data::ProgressData;
    // The second 200 takes the bar to 400 of 300. That is still told before it goes back to 0, and
    // the 100 too many are not carried over.
    EXPECT_THAT(progress, ElementsAre(ProgressData{300, 200}, ProgressData{300, 400}, ProgressData{300, 0}));
    EXPECT_THAT(completions, ElementsAre(true));
}

} // namespace test
