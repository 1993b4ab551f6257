/*
 * Plays the guided stages as a player would, waiting for each tip, tapping it away and then doing
 * what it asks. The game must stand still while a tip is up and run again once the guide has gone,
 * which isPlaying checks from both sides. The tips are compared by their localized texts and in
 * order, so a step that comes too early or is skipped fails at the tip where it happens.
 */
#include "dev/game/Stages.h"
#include "korvlib/text/StringHelper.h"
#include "rules/RegularGame.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"
#include "screens/stage/layers/MaskLayer.h"
#include "screens/stage/pools/PoolSprites.h"
#include "screens/stage/tutorial/GuideItem.h"
#include "screens/stage/tutorial/GuideStageLayer.h"
#include "support_game/Scenario.h"

namespace {

using namespace UI;
using enum _game_gender;

class TutorialTest : public test::Scenario {
protected:
    TutorialTest() { launchEmpty(); }

    // Waits for the tip instead of checking once, because it may appear only after some frames.
    // The result is false if it never comes.
    [[nodiscard]] bool hears(std::string_view key) {
        return waitUntil([&] { return shows(localized(key)); });
    }

    void read(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) {
            // A failed assertion leaves only this helper and not the test, so later steps still
            // run and may fail as well.
            ASSERT_TRUE(hears(key)) << key;
            EXPECT_FALSE(isPlaying());
            EXPECT_GE(get<GuideTips>().childByTag(20)->boundingBox().minY(), 0) << key;
            tap(scene());
        }
    }

    // The mood chart is shown without a tip, so there is no text to wait for. A fixed second
    // passes before the tap that closes it.
    void closeChart() {
        wait(1);
        EXPECT_FALSE(find<GuideTips>());
        tap(scene());
    }

    void drop(_game_gender customer, _game_gender pool) { dragToPool(*this, waitForCustomer(*this, customer), pool); }
    // Both halves are needed: the game must be running and no guide layer may be left over it.
    bool isPlaying() { return get<Controller::GameScene>().getGame().isRunning() && !find<GuideStageLayer>(); }
};

TEST_F(TutorialTest, DraggingIsTaughtAgainAfterEachMistake) {
    openStage(*this, {0, 0});
    read({"guide_robot_introduction", "guide_drag_customer"});

    const engine::Point grip = waitForCustomer(*this).worldBounds().center();
    // Dropped 150 below its place, the customer reaches no pool. That counts neither as a mistake
    // nor as a success, so no tip may follow.
    drag(grip, grip - engine::Point{0, 150});
    wait(1);
    EXPECT_FALSE(find<GuideTips>());

    // A mistake repeats the lesson with the same customer, and only the right pool moves on: Man
    // wrong, Man right, Woman wrong, Woman right.
    drop(Man, Woman);
    read({"guide_error_pool", "guide_drag_customer"});
    drop(Man, Man);
    read({"guide_success_pool", "guide_drag_customer"});
    drop(Woman, Man);
    read({"guide_error_pool", "guide_drag_customer"});
    drop(Woman, Woman);
    read({"guide_other_rule", "guide_ncustomer_mood_1"});
    closeChart();
    read({"guide_ncustomer_mood_2"});
    EXPECT_TRUE(isPlaying());
}

TEST_F(TutorialTest, LeavingThePauseMenuDoesNotFreeTheCustomerUnderATip) {
    openStage(*this, {0, 0});
    read({"guide_robot_introduction"});
    ASSERT_TRUE(hears("guide_drag_customer"));
    const engine::Point place = get<BaseCustomerSprite>().position();
    // Going to the background brings up the pause menu. Resuming from it must not set the customer
    // walking while the tip still holds the stage.
    background();
    foreground();
    wait(1);
    tap("m_btnResume");
    wait(1);
    EXPECT_EQ(get<BaseCustomerSprite>().position(), place);
    read({"guide_drag_customer"});
    drop(Man, Man);
    EXPECT_TRUE(hears("guide_success_pool"));
}

TEST_F(TutorialTest, TheTroubleMakerTakesNoTapBeforeItIsAskedFor) {
    openStage(*this, {0, 1});
    read({"guide_mystical_tips"});
    // A tap made too early must not count, so the guide still asks for it in the next tip.
    tap(get<TroubleCustomerSprite>());
    read({"guide_click_trouble"});
    tap(get<TroubleCustomerSprite>());
    read({"guide_trouble_success", "guide_tcustomer_mood_1"});
    closeChart();
    read({"guide_tcustomer_mood_2"});
    EXPECT_TRUE(isPlaying());
}

TEST_F(TutorialTest, TheIceBreaksAtThreeTapsAfterTheRobotHasSpoken) {
    openStage(*this, {0, 3});
    read({"guide_boss_tips_0"});
    const engine::Point ice = poolCentre(*this, Man);
    // This knock comes before the robot has explained the ice and must not count. The loop needs
    // three more, with no tip showing before any of them.
    tap(ice);
    read({"guide_ice_guider_tips"});
    for (int knock = 0; knock < 3; ++knock) {
        EXPECT_FALSE(find<GuideTips>());
        tap(ice);
    }
    read({"guide_ice_finish_tips"});
    // The stage resumes between 0.4 and 0.6 seconds after the last tip, so it is checked on both
    // sides of that moment.
    wait(0.4f);
    EXPECT_FALSE(isPlaying());
    wait(0.2f);
    EXPECT_TRUE(isPlaying());
}

TEST_F(TutorialTest, TheSwitchEndsTheDarkness) {
    openStage(*this, {1, 3});
    read({"guide_boss_tips_1", "guide_dark_guider_tips"});
    const MaskLayer& mask = get<MaskLayer>();
    // The darkness must not lift by itself: after five seconds it is still above 200, and only the
    // switch brings it to 0.
    wait(5);
    EXPECT_GT(mask.opacity(), 200);
    tap(MaskLayer::getLightTriggerTopPosition());
    wait(1);
    EXPECT_EQ(mask.opacity(), 0);
    read({"guide_dark_finish"});
    wait(0.6f);
    EXPECT_TRUE(isPlaying());
}

TEST_F(TutorialTest, TheItemGuideHasTwoPages) {
    openStage(*this, {1, 0});
    ASSERT_TRUE(hears("guide_item_happy"));
    // The first tap turns to the second page, and the game stays halted until the second tap
    // closes the guide.
    tap(scene());
    EXPECT_TRUE(shows(localized("guide_diamond")));
    EXPECT_FALSE(isPlaying());
    tap(scene());
    EXPECT_FALSE(find<GuideItem>());
    EXPECT_TRUE(isPlaying());
}

TEST_F(TutorialTest, EachCanBeSkipped) {
    for (const Data::StageInfo stage : {Data::StageInfo{0, 0}, {0, 1}, {0, 3}, {1, 3}}) {
        openStage(*this, stage);
        ASSERT_TRUE(waitUntil([&] { return find<GuideTips>() != nullptr; }));
        tap(scene());
        // Earlier reports are dropped so that skip_guide can only come from the tap on skip.
        phone.takeReports();
        tap("skip");
        EXPECT_TRUE(isPlaying());
        EXPECT_THAT(phone.takeReports(), testing::Contains(testing::HasSubstr("skip_guide")));
        // Time for a tip that was already on its way to appear, which must not happen after
        // skipping.
        wait(2);
        EXPECT_FALSE(find<GuideTips>());
        // Each stage gets a freshly launched game, so that nothing from the skipped guide carries
        // over.
        quit();
        launchEmpty();
    }
}

} // namespace
