/*
 * Checks that the pause menu, the fog, a full pool, a tutorial, a boss's announcement, the diamond
 * shop and the countdown can overlap without one of them releasing the game for another. Two
 * states are compared throughout: whether the rules are running and whether the stage layer is
 * paused. The menu is opened by its button or by sending the program to the background and back.
 */
#include "scenarios/play/Play.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/overlays/FogLayer.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/overlays/PauseLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"
#include "screens/stage/tutorial/GuideStageLayer.h"
#include "screens/stage/tutorial/GuideTips.h"
#include "ui/scenes/GlobalEventAdapter.h"

using namespace UI;

namespace {

// The menu opens by its button, or by a visit to the background.
class Pause : public test::Play {
protected:
    void leaveAndReturn() {
        background();
        foreground();
        frames();
        ASSERT_TRUE(find<PauseLayer>());
    }

    void resume() { tap("m_btnResume"); }
    // Separate from game().isRunning(): under a tutorial the stage layer moves while the game is
    // held.
    bool isStageStill() const { return get<StageLayer>().isGamePaused(); }

    void fillTheMensPool() {
        start(kPlainStage, {kMan, kMan, kWoman, kWoman});
        // Lowered to two, so the two men fill their pool. The women stay unserved, so the game
        // stops for the full pool and not for a win.
        game().getGameData().setFullPoolCount(2);
        dev::serveUntil(*this, [this] { return !game().isRunning(); });
        ASSERT_FALSE(find<GameResultLayer>());
    }

    void interruptADrag(const std::function<void()>& pause) {
        start(kPlainStage, {kMan});
        const engine::Ref<BaseCustomerSprite> man = &dev::waitForCustomer(*this);
        const engine::Point wrongPool = dev::poolCentre(*this, _game_gender::Woman);
        // The drag passes 1 to down, move and up, which keeps it apart from the tap that opens the
        // menu while the customer is still held.
        down(man->getArmature()->worldBounds().center(), 1);
        move({500, 300}, 1);
        frames();

        pause();
        // Taken after the pause, so it is the place the customer must keep although the finger
        // goes on to the wrong pool and lets go there.
        const engine::Point place = man->position();
        move(wrongPool, 1);
        up(wrongPool, 1);
        wait(30);
        EXPECT_EQ(man->position(), place);

        resume();
        serve(_game_gender::Man);
        win();
    }
};

TEST_F(Pause, TheButtonTakesACustomerFromTheFinger) {
    interruptADrag([this] { tap("m_pause"); });
}

TEST_F(Pause, TheBackgroundTakesACustomerFromTheFinger) {
    interruptADrag([this] { leaveAndReturn(); });
}

TEST_F(Pause, ExitReportsTheStageAndShowsTheChooser) {
    start(kPlainStage, {kMan});
    tap("m_pause");
    tap("m_btnExit");
    EXPECT_TRUE(waitForScene<Controller::RoundChooserScene>());
    EXPECT_EQ(reportsOf("PauseBtn"), 1);
}

TEST_F(Pause, TheFogTakesTheButtonAndItsEndDoesNotOverruleTheMenu) {
    dev::openStage(*this, kPlainStage);
    tap("m_pause");
    EXPECT_FALSE(find<PauseLayer>());

    leaveAndReturn();
    // Outlasts the fog under the menu. Its end must leave the game held until resume.
    wait(30);
    EXPECT_FALSE(find<FogLayer>());
    EXPECT_FALSE(game().isRunning());
    resume();
    EXPECT_TRUE(game().isRunning());
    EXPECT_FALSE(isStageStill());
}

TEST_F(Pause, AFullPoolHoldsTheGameUntilTheCheeringEnds) {
    fillTheMensPool();
    tap("m_pause");
    resume();
    // Closing the menu lifts its own hold, but the full pool's remains until the bathers are gone.
    EXPECT_FALSE(game().isRunning());
    EXPECT_TRUE(isStageStill());

    ASSERT_TRUE(waitUntil([this] { return game().isRunning(); }));
    EXPECT_EQ(get<RegularStageLayer>().getPoolLayer(_game_gender::Man)->getBatherCount(), 0u);
    EXPECT_EQ(textOf("m_score"), std::to_string(game().getGameData().getScore()));
    win();
}

TEST_F(Pause, AFlushThatEndsUnderTheMenuWaitsForIt) {
    fillTheMensPool();
    leaveAndReturn();
    wait(30);
    EXPECT_FALSE(game().isRunning());
    resume();
    win();
}

TEST_F(Pause, ATutorialThatStartsUnderTheMenuStillHoldsTheGameAfterIt) {
    dev::openStage(*this, {0, 1});
    leaveAndReturn();
    wait(3);
    ASSERT_TRUE(find<GuideStageLayer>());
    EXPECT_TRUE(isStageStill());

    resume();
    // The menu's end frees the stage layer so that the tutorial can play, but the game waits until
    // the opening is skipped.
    EXPECT_FALSE(isStageStill());
    EXPECT_FALSE(game().isRunning());
    dev::skipOpening(*this);
    EXPECT_FALSE(isStageStill());
}

TEST_F(Pause, ABossAnnouncesItselfBehindTheMenu) {
    script({2, 3}, {kMan});
    dev::openStage(*this, {2, 3});
    leaveAndReturn();
    wait(10);
    // The last child is the menu, so what the boss stage added meanwhile lies behind it.
    EXPECT_EQ(get<MessageLayer>().children().back().get(), find<PauseLayer>());

    resume();
    ASSERT_TRUE(find<GuideTips>());
    EXPECT_FALSE(game().isRunning());
    tap(scene());
    EXPECT_TRUE(game().isRunning());
}

TEST_F(Pause, TheDiamondShopAndTheMenuEachHoldTheGame) {
    start(kPlainStage, {kMan});
    auto& events = Controller::GlobalEventAdapter::getInstance();
    events.diamondLayerShownEvent.fire(false);
    leaveAndReturn();
    // The shop was shown before the menu, so resuming ends one of two holds. The game runs once
    // the hidden event ends the other.
    resume();
    EXPECT_FALSE(game().isRunning());
    events.diamondLayerHiddenEvent.fire(false);
    EXPECT_TRUE(game().isRunning());
}

TEST_F(Pause, TheCountdownBlocksTheButtonAndThenGoes) {
    start(kPlainStage, {kMan});
    get<MessageLayer>().showCounter(true);
    wait(3);
    tap("m_pause");
    EXPECT_FALSE(find<PauseLayer>());
    // The button is dead at 3 seconds and works at 3.4.
    wait(0.4f);
    tap("m_pause");
    EXPECT_TRUE(find<PauseLayer>());
}

} // namespace
