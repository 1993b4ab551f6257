/*
 * Checks the small value types for stages, costs, progress and gifts at their limits, without a
 * game.
 */
#include "data/Cost.h"
#include "data/GameTypes.h"
#include "data/GiftData.h"
#include "data/StageInfo.h"

#include <gtest/gtest.h>

namespace Data {

TEST(StageInfo, TheCampaignPassesEveryBossAndNoEndlessStage) {
    // The first stage counts too: 12 rounds of 4 sections make 48.
    int stages = 1;
    StageInfo stage;
    for (; stage.hasNextStage(); ++stages) {
        stage = stage.nextStage();
        EXPECT_FALSE(stage.isEverStage());
    }
    EXPECT_EQ(stages, 48);
    EXPECT_EQ(stage.getName(), "12-4");
    EXPECT_ANY_THROW(stage.nextStage());
    EXPECT_FALSE(StageInfo(0, 4).hasNextStage());
}

TEST(StageInfo, AnIdHoldsTheRoundAndTheSection) {
    // The round sits above the low 16 bits and the section in them. Both count from 0, while the
    // name counts from 1.
    const StageInfo boss(2 << 16 | 3);
    EXPECT_TRUE(boss.isBossStage());
    EXPECT_EQ(boss.getName(), "3-4");
    EXPECT_EQ(boss.nextStage().getStageId(), 3 << 16);
}

TEST(Cost, OnlyAPaidAmountTellsCostsApart) {
    EXPECT_EQ((Cost{_cost_type::Free, 3}), kFreeCost);
    EXPECT_NE((Cost{_cost_type::Coin, 3}), (Cost{_cost_type::Coin, 4}));
    EXPECT_NE(kFreeCost, kNoneCost);
}

TEST(ProgressData, NothingToDoCountsAsDone) {
    // A total of 0 must not be divided by.
    EXPECT_EQ((ProgressData{0, 5}.getProgress()), 100);
    EXPECT_EQ((ProgressData{200, 50}.getProgress()), 25);
}

TEST(GiftData, TheWireRowIsCutToSixteenBits) {
    // -1 becomes 0xffff, and 70'000 less 65'536 leaves 4464.
    EXPECT_EQ(GiftData(GiftType::Coin, -1, 70'000).toStruct(), (StructGift{0, GiftType::Coin, 0xffff, 4464}));
}

} // namespace Data
