/*
 * Follows a troublemaker from its fog through the warning and the rush to the lost game, and
 * checks what a tap or frost does on the way. Tests on the stage time themselves by the movement
 * that an armature is playing, then by short waits. The last test needs no stage: it shows a bonus
 * layer alone and drives its updates by hand.
 */
#include "FloorScenario.h"
#include "rules/customers/CustomerFactory.h"
#include "rules/customers/TroubleCustomer.h"
#include "screens/stage/customers/BonusCustomerLayer.h"

using namespace UI;
using namespace test;
using engine::Point;

namespace {

using TroubleMakers = FloorScenario;
using Trouble = _trouble_customer_status;

TEST_F(TroubleMakers, OneLeftAloneWarnsAndRushesTheFartherPool) {
    play("67");
    const auto trouble = walker<TroubleCustomerSprite>();
    ASSERT_TRUE(waitUntil([&] { return plays("pro_into"); }));
    ASSERT_TRUE(waitUntil([&] { return plays("rush"); }));
    // Chosen as the rush begins, since the position changes from then on: at x 400, left of 568,
    // the women's pool is the farther.
    const _game_gender farther = trouble->position().x < kMidFloor.x ? kWomen : kMen;

    ASSERT_TRUE(waitUntil([&] { return failure.has_value(); }, 5));
    EXPECT_LT(distance(trouble->position(), water(farther)), 20);
    EXPECT_TRUE(waitForResult(6));
}

TEST_F(TroubleMakers, OnlyTheFirstTapCountsAndNothingBringsOneBack) {
    play("67");
    const auto trouble = walker<TroubleCustomerSprite>();
    ASSERT_TRUE(waitUntil([&] { return plays("pro_into"); }));
    // Uses up most of the warning, so that the rush comes due within the 0.4 seconds waited after
    // the tap.
    wait(1.3f);

    tap(*trouble);
    const int earned = score();
    const Point place = trouble->position();
    EXPECT_GT(earned, 0);
    EXPECT_TRUE(plays("blast"));
    tap(*trouble);

    // The model's rush falls due during the blast.
    wait(0.4f);
    EXPECT_EQ(trouble->getStatus(), Trouble::ThrownOut);
    EXPECT_EQ(trouble->position(), place);
    wait(5);
    // The wave held this one alone and the next customer is ten minutes off, so an empty floor
    // means that it has gone.
    EXPECT_EQ(crowd(), 0u);
    EXPECT_EQ(score(), earned);
    EXPECT_FALSE(failure);
}

TEST_F(TroubleMakers, OneThrownOutInItsFogNeverComesOutOfIt) {
    play("67");
    // Taken straight from the scene, because walker would wait until it had left the fog.
    const engine::Ref trouble = &get<TroubleCustomerSprite>();
    wait(0.4f);
    tap(*trouble);
    EXPECT_TRUE(waitUntil([&] {
        EXPECT_FALSE(trouble->getArmature()->isVisible());
        return !trouble->isRunning();
    }));
    EXPECT_EQ(trouble->getStatus(), Trouble::ThrownOut);
}

TEST_F(TroubleMakers, FrostHoldsARush) {
    play("67");
    const auto trouble = walker<TroubleCustomerSprite>();
    ASSERT_TRUE(waitUntil([&] { return plays("rush"); }));
    game().frozenStart();
    const Point place = trouble->position();
    // As long as a rush is given elsewhere to end the game, so standing still this long is the
    // frost's doing.
    wait(5);
    EXPECT_EQ(trouble->position(), place);

    game().frozenEnd();
    EXPECT_TRUE(waitUntil([&] { return failure.has_value(); }, 5));
}

TEST_F(TroubleMakers, ABonusRoundsComeFromTheCornersAndAreBeatenOffItsPool) {
    launchEmpty();
    Utils::ResourceManager::loadResource("conf/Stage/resource/common.conf");
    const Utils::LoadedArmature beauties("armature/GameScene/beauties");
    BonusCustomerLayer& floor = show(BonusCustomerLayer::create());
    floor.setPooPosition(kMidFloor);

    const auto model = Model::CustomerFactory::create(_customer_type::BonusTrouble);
    const engine::Ref sprite = floor.addCustomer(model.get(), _customer_door::Bottom);
    EXPECT_EQ(sprite->position(), (Point{1116, 50}));
    wait(1);
    dynamic_cast<Model::TroubleCustomer&>(*model).setStatus(Trouble::Rush);
    // Sixty updates cover half the way, from (1116, 50) to (842, 155).
    for (int frame = 0; frame < 60; ++frame)
        floor.updateByParent();
    EXPECT_LT(distance(sprite->position(), lerp(Point{1116, 50}, kMidFloor, 0.5f)), 1);

    tap(*sprite);
    EXPECT_TRUE(plays("beaten"));
    wait(1);
    EXPECT_FALSE(sprite->isRunning());

    BonusPoolCustomer& beauty = show(BonusPoolCustomer::create(BonusPoolCustomer::Kind::Fox));
    beauty.setPosition(kMidFloor);
    tap(beauty);
    EXPECT_TRUE(plays("shy"));
    wait(1.5f);
    EXPECT_FALSE(beauty.isShy());
}

} // namespace
