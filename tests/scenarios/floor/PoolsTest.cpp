/*
 * Checks on the real floor what a pool does when it fills, is sprayed or freezes over, and how the
 * dark gathers until its switch is tapped. Most tests write a wave, wait for a customer to walk,
 * carry it with a finger and then read the state of the pool, the mask or the sprite. Pools and
 * Darkness name the same fixture, so they share its helpers and differ only in the suite their
 * tests are listed under.
 */
#include "FloorScenario.h"
#include "screens/stage/layers/LightTrigger.h"
#include "screens/stage/layers/MaskLayer.h"
#include "screens/stage/pools/PoolSprites.h"

using namespace UI;
using namespace test;

namespace {

using Pools = FloorScenario;

TEST_F(Pools, AFullPoolEmptiesWhileTheGameWaitsForTheCheering) {
    play("17, 18");
    game().getGameData().setFullPoolCount(1);
    // The count stops at the number of places however many are offered, so the pool is exactly
    // full when the man is carried to it.
    pool(kMen).addScenceCustomer(std::vector(20, _rich_customer_type::RichMan1));
    EXPECT_EQ(pool(kMen).getBatherCount(), pool(kMen).getPoolCustomerLocation().size());

    const auto woman = walker<WomanCustomerSprite>();
    wait(1);
    carry(*walker<ManCustomerSprite>(), water(kMen));
    ASSERT_TRUE(waitUntil([&] { return plays("shine"); }, 1));
    // Taken as the shine begins and compared when the cheer starts: she must not have moved in
    // between, and must walk on afterwards.
    const engine::Point place = woman->position();

    ASSERT_TRUE(waitUntil([&] { return plays("cheer"); }));
    EXPECT_EQ(woman->position(), place);
    ASSERT_TRUE(waitUntil([&] { return woman->position() != place; }));
    EXPECT_EQ(pool(kMen).getBatherCount(), 0u) << "the flush must be over before anyone else can be served";
    EXPECT_EQ(pool(kWomen).getBatherCount(), 3u);
}

TEST_F(Pools, NoMoreThanThreeSpraysAreKept) {
    play("17");
    const std::size_t before = pool(kMen).children().size();
    for (int round = 0; round < 2; ++round) {
        // All five are added at once, and a second later three remain. The second round peaks at
        // before + 5 again, not before + 8, so the three that were kept are used again.
        for (int spray = 0; spray < 5; ++spray)
            pool(kMen).playSprayAnimation(SPRAY_TYPE::Double);
        EXPECT_EQ(pool(kMen).children().size(), before + 5);
        wait(1);
        EXPECT_EQ(pool(kMen).children().size(), before + 3);
    }
}

TEST_F(Pools, IceTurnsCustomersAwayUntilThreeTapsBreakIt) {
    playBoss("17", R"("icebound": [{"time": 1, "star": 500, "end": 60000, "icebound_object": [0]}])");
    const auto man = walker<ManCustomerSprite>();
    ASSERT_TRUE(waitUntil([&] { return pool(kMen).isIceBound(); }));
    EXPECT_FALSE(pool(kWomen).isIceBound());
    carry(*man, water(kMen));
    EXPECT_EQ(man->getStatus(), Status::Fall);
    ASSERT_TRUE(waitUntil([&] { return man->position().x > 230; }));

    // The ice still holds before each tap, so the first two leave it whole. The pool is open at
    // the third, while the sprite gets another 0.6 seconds to go.
    for (int knock = 0; knock < 3; ++knock) {
        EXPECT_TRUE(pool(kMen).isIceBound());
        tap(water(kMen));
    }
    EXPECT_FALSE(pool(kMen).isIceBound());
    carry(*man, water(kMen));
    wait(0.6f);
    EXPECT_FALSE(find<IceboundSprite>());
    EXPECT_EQ(pool(kMen).getBatherCount(), 4u);
}

TEST_F(Pools, ACustomerLyingOnTheIceLeavesTheTapsToIt) {
    playBoss("17", R"("icebound": [{"time": 1, "star": 500, "end": 60000, "icebound_object": [0]}])");
    const auto man = walker<ManCustomerSprite>();
    ASSERT_TRUE(waitUntil([&] { return pool(kMen).isIceBound(); }));
    carry(*man, water(kMen));
    for (int knock = 0; knock < 3; ++knock)
        tap(man->worldBounds().center());
    EXPECT_FALSE(pool(kMen).isIceBound());
}

TEST_F(Pools, IceMeltsAtTheEndOfItsPhase) {
    playBoss("17", R"("icebound": [{"time": 1, "star": 500, "end": 3000, "icebound_object": [0, 1]}])");
    // The end is in milliseconds: at 1.5 seconds both pools are iced, and 2 more make 3.5, past
    // the 3000.
    wait(1.5f);
    EXPECT_EQ(findAll<IceboundSprite>().size(), 2u);
    wait(2);
    EXPECT_FALSE(find<IceboundSprite>());
    carry(*walker<ManCustomerSprite>(), water(kMen));
    EXPECT_EQ(get<ManCustomerSprite>().getStatus(), Status::IntoRightPool);
}

using Darkness = FloorScenario;

TEST_F(Darkness, DeepensAfterEachWarningUntilTheSwitchIsTapped) {
    playBoss("17", R"("putout": [{"trigger_time": 1000, "dark_rate": 5000}])");
    carry(*walker<ManCustomerSprite>(), water(kMen));
    const MaskLayer& mask = *stage().getMaskLayer();
    const auto litCells = [this] {
        return std::ranges::count(findAll<LightProgressCellSprite>(), LightProgressCellStatus::On,
                                  &LightProgressCellSprite::getStatus);
    };

    for (int level = 0; level < 3; ++level) {
        // Waiting for the last warning to stop comes first, or the same one would be counted
        // twice. At the three warnings the mask stands at 0, 50 and 100, with 5, 4 and 3 cells
        // lit.
        ASSERT_TRUE(waitUntil([&] { return !plays("dim"); }));
        ASSERT_TRUE(waitUntil([&] { return plays("dim"); }));
        EXPECT_EQ(mask.opacity(), 50 * level);
        EXPECT_EQ(litCells(), 5 - level);
    }

    // The warning under way is never made good.
    tap(get<LightTrigger>());
    EXPECT_EQ(litCells(), 5);
    wait(0.8f);
    EXPECT_EQ(mask.opacity(), 0);

    // Left alone, the dark takes all five steps: 5 times 50 is 250, with no cell lit.
    wait(8);
    EXPECT_EQ(mask.opacity(), 250);
    EXPECT_EQ(litCells(), 0);
}

// The switch is drawn over the customers, so it is asked before them.
TEST_F(Darkness, TheSwitchTakesTheTapsOverACustomerBelowIt) {
    playBoss("17", R"("putout": [{"trigger_time": 60000, "dark_rate": 5000}])");
    const auto man = walker<ManCustomerSprite>();
    LightTrigger& lightSwitch = get<LightTrigger>();
    lightSwitch.setPosition(kMidFloor);
    int clicks = 0;
    stage().getMaskLayer()->clickedEvent.connect(this, [&clicks] { ++clicks; });
    carry(*man, lightSwitch.worldBounds().center());
    // The tap must land on both of them, or the click would not show which one is asked first.
    ASSERT_TRUE(man->worldBounds().contains(lightSwitch.worldBounds().center()));
    tap(lightSwitch);
    EXPECT_EQ(clicks, 1);
}

} // namespace
