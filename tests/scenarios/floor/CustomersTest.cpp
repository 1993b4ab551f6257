/*
 * Plays short stages with chosen customers and moves them about with simulated fingers, then
 * checks their status, the pools, the score and how the game was lost. Each test names its
 * customers to play(): 17 brings a man, 18 a woman, 33 a rich man and 67 a trouble maker. walker()
 * then finds the customer by type, and hold() and carry() take him to a place, the first without
 * letting go. A result often arrives only after a splash, a fall or a flight, so the waits between
 * the steps are part of what is tested.
 */
#include "FloorScenario.h"
#include "screens/stage/items/ItemSprite.h"
#include "screens/stage/pools/PoolSprites.h"

using namespace UI;
using namespace test;
using engine::Point;

namespace {

using Customers = FloorScenario;
using Mood = _normal_customer_mood;

TEST_F(Customers, ADropIntoTheRightPoolSplashesScoresAndAddsABather) {
    play("17");
    const auto man = walker<ManCustomerSprite>();
    // The men's pool has three bathers before anyone is served, which is why one success makes
    // four here and two make five in the test with several fingers.
    EXPECT_EQ(pool(kMen).getBatherCount(), 3u);

    hold(*man, water(kMen));
    EXPECT_FLOAT_EQ(man->scaleX(), 1.3f);
    // Only the pool beneath the finger dims; the other keeps its plain white.
    EXPECT_EQ(get<ManPoolSprite>().color(), engine::Color::hex(0xc8c8c8));
    EXPECT_EQ(get<WomanPoolSprite>().color(), engine::kWhite);

    up(water(kMen));
    // The pool brightens on release, before the splash, the score and the new bather, which are
    // given half a second.
    EXPECT_EQ(get<ManPoolSprite>().color(), engine::kWhite);
    wait(0.5f);
    EXPECT_TRUE(plays("spray_normal"));
    EXPECT_GT(score(), 0);
    EXPECT_EQ(pool(kMen).getBatherCount(), 4u);
    EXPECT_EQ(crowd(), 0u);
    EXPECT_FALSE(failure);
}

TEST_F(Customers, OneDroppedOnTheFloorFallsAndWalksOn) {
    play("18");
    const auto woman = walker<WomanCustomerSprite>();
    carry(*woman, kMidFloor);
    EXPECT_EQ(woman->getStatus(), Status::Fall);
    EXPECT_FLOAT_EQ(woman->scaleX(), 1);

    const Point landing = woman->position();
    // She lies still for the first half second and is on her feet and well away by 1.3 seconds.
    wait(0.5f);
    EXPECT_EQ(woman->position(), landing);
    wait(0.8f);
    EXPECT_EQ(woman->getStatus(), Status::Walk);
    EXPECT_GT(distance(woman->position(), landing), 40);
}

TEST_F(Customers, TheWrongPoolSendsItsBathersFleeingAndLosesTheGame) {
    play("17, 18");
    wait(1.5f);
    carry(*walker<ManCustomerSprite>(), water(kWomen));
    wait(0.7f);
    EXPECT_EQ(failure, _GameFailedType::WrongInWomanPool);
    EXPECT_EQ(crowd(), 0u);

    wait(1.5f);
    EXPECT_EQ(pool(kWomen).getBatherCount(), 0u);
    EXPECT_EQ(pool(kMen).getBatherCount(), 3u);
    // The three on the floor are the women's former bathers; those of the men's pool stay where
    // they are.
    ASSERT_EQ(crowd(), 3u);
    for (const NormalCustomerSprite* scared : findAll<NormalCustomerSprite>()) {
        EXPECT_EQ(scared->getGender(), kWomen);
        // Pressing on one who flees must not pick her up. The finger is lifted each time, so that
        // the next press starts afresh.
        down(scared->worldBounds().center());
        EXPECT_EQ(scared->getStatus(), Status::Walk);
        up(kMidFloor);
    }
    // Two waits in a row bound the moment from both sides: the result comes later than two seconds
    // from here, but within four.
    EXPECT_FALSE(waitForResult(2));
    EXPECT_TRUE(waitForResult(2));
}

TEST_F(Customers, OneLeftAloneLosesItsTemperAndExplodes) {
    play("17");
    const auto man = walker<ManCustomerSprite>();
    // Each movement is waited for in turn, so the order of the list is the order in which the
    // temper must go.
    for (const char* movement : {"walk_normal", "walk_mad", "walk_crazy", "explode"})
        ASSERT_TRUE(waitUntil([&] { return plays(movement); })) << movement;

    // Once the explosion has begun, even the right pool no longer saves him. The failure is set
    // later still: he has vanished after half a second, yet it is not there until the result is.
    carry(*man, water(kMen));
    EXPECT_EQ(man->getStatus(), Status::Explode);
    wait(0.5f);
    EXPECT_FALSE(man->getArmature()->isVisible());
    EXPECT_FALSE(failure);
    EXPECT_TRUE(waitForResult(2));
    EXPECT_EQ(failure, _GameFailedType::Explode);
}

TEST_F(Customers, EachFingerCarriesItsOwnAndAPoolIsDimUntilTheLastLeaves) {
    play("17, 33");
    const auto man = walker<ManCustomerSprite>();
    const auto richMan = walker<RichManCustomerSprite>();
    wait(1);
    // High enough to keep the two customers apart, but still over the men's pool, as the dimness
    // checked below shows.
    const Point above = water(kMen) + Point{0, 140};
    hold(*man, above, 0);
    hold(*richMan, water(kMen), 1);

    const Point held = man->position();
    // A third finger pressed on a customer who is already held must neither move him nor make the
    // first one lose him.
    down(above, 2);
    move(kMidFloor, 2);
    up(kMidFloor, 2);
    EXPECT_EQ(man->position(), held);
    EXPECT_EQ(man->getStatus(), Status::Grabbed);

    up(water(kMen), 1);
    // One finger has left, but the other still holds the man over the pool, so it stays dim until
    // that one lifts too.
    EXPECT_FALSE(pool(kMen).isBright());
    up(above, 0);
    EXPECT_TRUE(pool(kMen).isBright());
    wait(0.5f);
    EXPECT_EQ(pool(kMen).getBatherCount(), 5u);
    EXPECT_TRUE(find<ComboSprite>());
}

TEST_F(Customers, APauseDropsWhoeverIsHeldAndForgetsEveryFinger) {
    play("17, 67");
    const auto man = walker<ManCustomerSprite>();
    const auto trouble = walker<TroubleCustomerSprite>();
    wait(1);
    down(man->worldBounds().center() + Point{20, 30});
    move(kMidFloor);
    down(trouble->worldBounds().center(), 1);
    const Point held = man->position();

    // Both fingers are still down at the pause: one carries the man, the other has pressed the
    // trouble maker without lifting.
    stage().gamePause();
    EXPECT_EQ(man->getStatus(), Status::Fall);
    // The rest of the old gestures arrives after the pause and must do nothing: the man is not
    // taken to the wrong pool, and the lifted finger does not complete a tap.
    move(water(kWomen));
    up(water(kWomen));
    up(trouble->worldBounds().center(), 1);
    EXPECT_EQ(man->position(), held);
    EXPECT_TRUE(trouble->canTouch());

    stage().gameResume();
    tap(*trouble);
    EXPECT_FALSE(trouble->canTouch());
    carry(*man, water(kMen));
    EXPECT_EQ(man->getStatus(), Status::IntoRightPool);
}

TEST_F(Customers, ADuckMadeOverAPoolLeavesItBright) {
    play("17");
    const auto man = walker<ManCustomerSprite>();
    hold(*man, water(kWomen));
    ASSERT_FALSE(pool(kWomen).isBright());

    // He becomes a duck while still held over the wrong pool. It brightens at once, and letting go
    // there afterwards loses nothing.
    game().duckTransformStart();
    EXPECT_TRUE(pool(kWomen).isBright());
    up(water(kWomen));
    EXPECT_EQ(man->getStatus(), Status::Duck);
    wait(2);
    EXPECT_EQ(crowd(), 0u);
    EXPECT_FALSE(failure);
}

TEST_F(Customers, AFrozenOneStandsStillEvenAfterAFallUntilItThaws) {
    play("17");
    const auto man = walker<ManCustomerSprite>();
    game().frozenStart();
    carry(*man, kMidFloor);
    const Point landing = man->position();
    // Far longer than the 1.3 seconds within which an unfrozen customer walks on after a fall.
    wait(3);
    EXPECT_EQ(man->position(), landing);
    EXPECT_TRUE(man->getArmature()->animation().isPaused());

    game().frozenEnd();
    wait(0.6f);
    EXPECT_GT(distance(man->position(), landing), 40);
    // What the frost added to him is gone again, leaving a single child.
    EXPECT_EQ(man->children().size(), 1u);
}

TEST_F(Customers, ADoorPlateBringsItsOwnToThePool) {
    play("17, 18");
    const auto man = walker<ManCustomerSprite>();
    game().doorPlateStart(kMen);
    wait(0.3f);
    // He is let go away from the water and must reach the pool by himself. The plate is for men,
    // so the woman is the one left on the floor.
    carry(*man, {700, 150});
    EXPECT_TRUE(waitUntil([&] { return !man->isRunning(); }, 4));
    EXPECT_EQ(pool(kMen).getBatherCount(), 4u);
    EXPECT_EQ(crowd(), 1u);
}

TEST_F(Customers, AnItemRisesInABubbleThatATapUses) {
    play("17, 18", R"("items": [{"index": 1, "around_into_customers": "1-1", "possible_item_ids": [[1, 100]],
                                 "door_ids": [0]}])");
    const auto woman = walker<WomanCustomerSprite>();
    wait(1);
    // Serving the man brings up the bubble of the stage's one item; tapping it uses the item,
    // which cheers up the woman still walking.
    carry(*walker<ManCustomerSprite>(), water(kMen));
    wait(1);
    tap(get<ItemBubbleSprite>());
    EXPECT_FALSE(find<ItemBubbleSprite>());
    EXPECT_EQ(woman->getMood(), Mood::Happy);
}

} // namespace
