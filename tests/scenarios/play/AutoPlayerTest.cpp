#include "dev/game/AutoPlayer.h"

#include "dev/game/Stages.h"
#include "rules/RegularGame.h"
#include "screens/stage/layers/MaskLayer.h"
#include "support_game/Scenario.h"

namespace {

using AutoPlayerTest = test::Scenario;

TEST_F(AutoPlayerTest, ADarkBossIsFoughtToItsEnd) {
    launchEmpty();
    dev::startStage(*this, {1, 3});
    const engine::Ref<UI::MaskLayer> darkness = &get<UI::MaskLayer>();
    bool wasDark = false;
    bool wasLitAgain = false;

    dev::AutoPlayer player(*this, {});
    player.afterFrame = [&] {
        wasDark |= darkness->opacity() > 0;
        wasLitAgain |= wasDark && darkness->opacity() == 0;
    };
    EXPECT_TRUE(player.play().won);
    EXPECT_TRUE(wasLitAgain);
}

TEST_F(AutoPlayerTest, WhoeverDoesNothingLoses) {
    for (const Data::StageInfo stage : {Data::StageInfo{0, 0}, {0, 3}, {0, 4}}) {
        launchEmpty();
        dev::openStage(*this, stage);
        const auto result = dev::AutoPlayer(*this, {.idle = true}).play();
        EXPECT_FALSE(result.won) << stage.getName();
        EXPECT_EQ(result.score, 0);
        quit();
    }
}

// Seeded play comes out as it always has. Each frame steps the game before the stage that shows it: were it the other
// way round, a customer who appears would be drawn once without moving, and a collision at a door met a frame late, and
// these scores would differ.
TEST_F(AutoPlayerTest, SeededPlayScoresAsItAlwaysHas) {
    struct Play {
        Data::StageInfo stage;
        int score;
    };
    for (const Play play : {Play{{11, 2}, 31300}, {{2, 4}, 39100}, {{0, 4}, 39000}, {{5, 3}, 18200}}) {
        launchEmpty();
        dev::openStage(*this, play.stage);
        EXPECT_EQ(dev::AutoPlayer(*this, {}).play().score, play.score) << play.stage.getName();
        quit();
    }
}

TEST_F(AutoPlayerTest, AStageThatNeverRunsOnIsReportedAsStalled) {
    launchEmpty();
    dev::startStage(*this, {0, 0}).getGame().pause();
    EXPECT_THROW(dev::AutoPlayer(*this, {}).play(), dev::AutoPlayer::Stalled);
}

} // namespace
