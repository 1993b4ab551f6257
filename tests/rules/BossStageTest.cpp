/*
 * Plays boss stages from short wave descriptions and checks the boss's hp, the ice on the pools
 * and the darkness. Each test starts a stage through the fixture, listens to the boss's events and
 * moves time on by hand in milliseconds, so a phase can be checked just before and just after it
 * is due.
 */
#include "GameTest.h"

namespace test {

using BossStageTest = GameTest;
using Data::BossHeartData;

TEST_F(BossStageTest, TheWavesRepeatUntilTheBossFallsAndNobodyComesAfter) {
    start(kBoss, R"("hp": 45, "waves": [{"top_door": [17, 67]}])");
    const Heard hits(boss().bossHurtEvent);
    tick(1);
    letIn();
    serve(floor[0]);
    // Serving takes the customer off the floor list, so floor[0] is now the second one, 67.
    serve(floor[0]);
    tick(1);
    letIn();
    serve(floor[1]);
    boss().solveCustomer(_customer_type::RichWoman);
    // The boss has already fallen with the hit before, so this one is not heard.
    boss().solveCustomer(_customer_type::RichWoman);

    // Each entry holds the full hp, what is left, the damage and the gender. The last hit takes 15
    // from 5, and the -10 is announced as it is.
    EXPECT_THAT(hits, ElementsAre(BossHeartData{45, 35, 10, kMan}, BossHeartData{45, 20, 15, _game_gender::Neither},
                                  BossHeartData{45, 5, 15, _game_gender::Neither}, BossHeartData{45, -10, 15, kWoman}));
    tick(1);
    tick(1);
    EXPECT_THAT(floor, IsEmpty());
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(reports, ElementsAre("boss", "complete 3", "missions"));
}

TEST_F(BossStageTest, AWaveThatIsDueAsTheBossFallsStaysAway) {
    start(kBoss, R"("hp": 10, "waves": [{"top_door": [17]}, {"top_door": [18]}])");
    tick(1);
    letIn();
    serve(floor[0]);
    // The second wave would come in this tick, but the win is settled and the floor stays empty.
    tick(1);
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(floor, IsEmpty());
}

TEST_F(BossStageTest, IceEndsByTimeOrWhenEveryPoolIsFreeAndThenIsOver) {
    start(
        kBoss,
        R"("hp": 10, "waves": [{"delay": 60000, "top_door": [17]}], "icebound": [{"star": 1000, "end": 2000, "icebound_object": [1]},
                                                        {"star": 3000, "end": 9000, "icebound_object": [0, 1]}])");
    const Heard iced(boss().iceBoundStartEvent);
    const Heard thawed(boss().iceBoundEndEvent);
    tick(999);
    EXPECT_THAT(iced, IsEmpty());
    tick(1);
    tick(1000);
    EXPECT_THAT(thawed, IsEmpty());
    // Ice starts at its time but ends only after it: at 2000 it still holds, at 2001 it is gone.
    tick(1);
    tick(1000);
    // The second ice covers both pools and waits for both, so freeing one of them thaws nothing
    // yet.
    boss().onIceBoundKickOut(kMan);
    EXPECT_THAT(thawed, ElementsAre(kWoman));
    boss().onIceBoundKickOut(kWoman);

    boss().onIceBoundKickOut(kWoman);
    tick(20'000);
    EXPECT_THAT(iced, ElementsAre(kWoman, kMan, kWoman));
    EXPECT_THAT(thawed, ElementsAre(kWoman, kMan, kWoman));

    // Resurgence begins the schedule again: the first ice returns after 1000. Ending the game
    // thaws what is still iced, so the listeners are read after the reset.
    data().doResurgenceSuccess(false);
    tick(1000);
    game.reset();
    EXPECT_THAT(iced, ElementsAre(kWoman, kMan, kWoman, kWoman));
    EXPECT_THAT(thawed, ElementsAre(kWoman, kMan, kWoman, kWoman));
}

TEST_F(BossStageTest, DarknessDeepensAfterItsTriggerAndAgainAtOnceWhenCancelled) {
    start(kBoss, R"("hp": 10, "waves": [{"delay": 60000, "top_door": [17]}],
                    "putout": [{"trigger_time": 5000, "dark_rate": 10000}, {"dark_rate": 0}])");
    const Heard darker(boss().darkLevelIncreaseEvent);
    const Heard lighter(boss().darkLevelDecreaseEvent);
    const auto wait = [this](int seconds) {
        for (int second = 0; second < seconds; ++second)
            tick(1000);
    };

    wait(6);
    EXPECT_THAT(darker, IsEmpty());
    wait(1);
    EXPECT_THAT(darker, ElementsAre(1));
    wait(20);
    // Five is the deepest level. Cancelling brings it to 0, and the second entry, which has no
    // trigger time, darkens again at once.
    boss().onDarkChangeCancle(false);
    wait(2);
    EXPECT_THAT(darker, ElementsAre(1, 2, 3, 4, 5, 1));
    EXPECT_THAT(lighter, ElementsAre(0));

    data().doResurgenceSuccess(false);
    // The first entry is back after the resurgence, so six seconds pass without darkness, as at
    // the start.
    wait(6);
    EXPECT_EQ(darker.size(), 6u);
}

TEST_F(BossStageTest, TheLastBossFinishesTheGameAsItStartsAndDropsTheMost) {
    start({11, 3}, R"("hp": 10, "waves": [])");
    // The finish is announced inside start(), and the fixture's start() leaves no moment to listen
    // before that. So a second game is built by hand and connected first.
    Model::RegularGame last({{11, 3}});
    const Heard finishes(last.gameFinishEvent);
    last.start();
    EXPECT_THAT(finishes, ElementsAre(false));
    EXPECT_THAT(boss().getBossDrops().large, testing::AllOf(testing::Ge(23), testing::Le(27)));
    EXPECT_FALSE(boss().haveDarkData());
}

} // namespace test
