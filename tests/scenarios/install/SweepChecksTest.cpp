// The sweep's own checks. A dead end: from where a place leaves the player, the back key and the buttons on screen lead
// back to the main menu or a chooser, or, before the main menu ever came, end the game; or the player is stranded. A
// death: an exception that escapes the game's frame or input, which a real host would die of, is reported before it
// goes on.
#include "dev/game/WayOut.h"
#include "engine/input/BackKey.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/stage/overlays/PauseLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "support_game/Scenario.h"

namespace {

using namespace Controller;
using testing::ElementsAre;

// A screen that neither the back key nor any button leaves.
class StrandingScene : public SceneBase {
public:
    std::string_view getName() const override { return "StrandingScene"; }

private:
    void initUI() override { raiseInitUIDoneEvent(); }
};

// A screen before the main menu, whose back key ends the game, as a launch that cannot show the menu must let it.
class QuittingScene : public SceneBase, public engine::BackKeyDelegate {
public:
    QuittingScene() { engine::BackKeyDispatcher::shared().add(*this); }
    ~QuittingScene() override { engine::BackKeyDispatcher::shared().remove(*this); }
    std::string_view getName() const override { return "QuittingScene"; }
    void onBackKey() override { engine::Director::shared().end(); }

private:
    void initUI() override { raiseInitUIDoneEvent(); }
};

class WayOut : public test::Scenario {
protected:
    WayOut() {
        launch();
        if (!waitForScene<MainScene>())
            throw std::runtime_error("the main menu did not come");
    }
};

TEST_F(WayOut, LeadsFromAboutBackToTheMainMenu) {
    tap("m_btnSettings");
    settle();
    tap("m_btnAbout");
    settle();
    ASSERT_TRUE(isAt<AboutScene>());
    EXPECT_EQ(dev::homeOf(*this), "");

    const dev::Walk walk = dev::findWayOut(*this);

    EXPECT_EQ(walk.home, "main menu");
    EXPECT_TRUE(isAt<MainScene>());
}

TEST_F(WayOut, CountsNoMainMenuUnderADialogAsHome) {
    back();
    settle();
    ASSERT_TRUE(scene().isPopUpMaskShown());
    EXPECT_EQ(dev::homeOf(*this), "");

    tap("m_btnResume");
    settle();
    EXPECT_EQ(dev::homeOf(*this), "main menu");
}

// The exit dialog's first button that looks like a way back quits the game.
TEST_F(WayOut, CountsQuittingAsNoWayBack) {
    back();
    settle();

    const dev::Walk walk = dev::findWayOut(*this);

    EXPECT_THAT(walk.steps, ElementsAre("back", "m_btnExit"));
    EXPECT_EQ(walk.home, "");
}

TEST_F(WayOut, FindsNoneWhereNothingLeads) {
    open(engine::make<StrandingScene>());

    const dev::Walk walk = dev::findWayOut(*this);

    EXPECT_EQ(walk.home, "");
    EXPECT_EQ(walk.firstChoices, 1); // Only the back key.
    EXPECT_TRUE(isAt<StrandingScene>());
}

// Before the main menu came, a screen that nothing leaves is as much a dead end as one after it; ending the game is
// the way out there, and only there.
TEST_F(WayOut, CountsEndingTheGameAsTheWayOutOnlyBeforeTheMainMenu) {
    open(engine::make<StrandingScene>());
    const dev::Walk stranded = dev::findWayOut(*this);
    EXPECT_EQ(dev::wayOutOf(stranded, false), "none");
    EXPECT_EQ(dev::wayOutOf(stranded, true), "none");

    open(engine::make<QuittingScene>());
    const dev::Walk quitting = dev::findWayOut(*this);
    EXPECT_TRUE(quitting.quit);
    EXPECT_THAT(quitting.steps, ElementsAre("back"));
    EXPECT_EQ(dev::wayOutOf(quitting, false), "quit");
    EXPECT_EQ(dev::wayOutOf(quitting, true), "none");
}

TEST_F(WayOut, TakesTheChosenFirstStep) {
    tap("m_btnSettings");
    settle();
    const int buttons = dev::findWayOut(*this, 0).firstChoices - 1;
    ASSERT_GT(buttons, 0);
    tap("m_btnSettings");
    settle();

    const dev::Walk walk = dev::findWayOut(*this, 1);

    ASSERT_FALSE(walk.steps.empty());
    EXPECT_EQ(walk.steps.front(), "m_btnBack"); // The one that looks like a way back comes first.
}

class ThrowingBackKey : public engine::BackKeyDelegate {
public:
    void onBackKey() override { throw std::runtime_error("thrown in a frame"); }
};

TEST_F(WayOut, ReportsAnExceptionThatEscapesTheGame) {
    std::string reported;
    onEscape = [&](const std::exception& escaped) { reported = escaped.what(); };
    ThrowingBackKey key;
    engine::BackKeyDispatcher::shared().add(key);

    EXPECT_THROW(back(), std::runtime_error);
    EXPECT_EQ(reported, "thrown in a frame");
}

} // namespace
