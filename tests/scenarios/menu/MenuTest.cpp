/*
 * Walks through start-up, story, main menu, leave dialogs, settings and help, using named buttons
 * and the back key. Tests of the menu run the whole start-up through launchToMenu, while those
 * about a single scene launch empty and open it themselves. Calling quit and then launching again
 * inside one test checks what is remembered between runs. Calls and reports are taken from the
 * phone object, and taking them also clears the way for a later check.
 */
#include "app/GameApp.h"
#include "engine/controls/Button.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "platform/audio/AudioManager.h"
#include "screens/boot/CompanyInfoScene.h"
#include "screens/boot/GameHelperScene.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/settings/HelpScene.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/settings/SwitchButtons.h"
#include "screens/menu/story/StoryScene.h"
#include "screens/menu/title/ExitDialogs.h"
#include "screens/menu/title/MainScene.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/touch/Clickables.h"
#include "ui/touch/TouchBlocker.h"

#include <optional>

namespace {

using namespace Controller;
using namespace engine;
using namespace testing;

Utils::AudioManager& audio() {
    return Utils::AudioManager::sharedAudioManager();
}

class Menu : public test::Scenario {
protected:
    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // goes on.
    void launchToMenu() {
        launch();
        ASSERT_TRUE(waitForScene<MainScene>());
    }

    bool showsPicture(const Button& button, std::string_view frame) {
        return button.background(ControlState::Normal) == SpriteFrameCache::shared().find(frame);
    }
};

TEST_F(Menu, OnlyTheFirstStartLeadsThroughTheStory) {
    launch();
    EXPECT_TRUE(find<UI::MMInfoLayer>());
    // Each opening layer gives way within 3.2 seconds, so the helper scene is up at about 6.4
    // seconds and the menu at about 7.4.
    wait(3.2f);
    EXPECT_TRUE(find<UI::StudioLayer>());
    wait(3.2f);
    EXPECT_TRUE(isAt<GameHelperScene>());
    wait(1);
    ASSERT_TRUE(isAt<MainScene>());
    // A count of 1 shows that no start-up scene is left underneath the menu.
    EXPECT_EQ(SceneManager::sharedSceneManager().sceneCount(), 1u);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    press("m_btnStart");
    ASSERT_TRUE(isAt<StoryScene>());
    tap(get<UI::ClickedSprite>());
    EXPECT_TRUE(waitForScene<RoundChooserScene>());
    EXPECT_THAT(phone.takeReports(), Contains(HasSubstr("skip_story")));

    // The second run must skip the story, so having seen it has to outlast quit.
    quit();
    launchToMenu();
    press("m_btnStart");
    EXPECT_TRUE(isAt<RoundChooserScene>());
}

TEST_F(Menu, ANewSurfaceKeepsTheScenesAndSaysSo) {
    launchToMenu();
    int told = 0;
    NotificationCenter::shared().addObserver(this, "event_come_to_foreground", [&](const auto&) { ++told; });
    const SceneBase* menu = &scene();
    // Initialises again while the game is running, as happens when the platform supplies a new
    // surface. The scene must stay the same object, and the observer must hear of it exactly once.
    EXPECT_TRUE(GameApp::nativeInit(960, 640));
    // Ten seconds outlast the whole start-up, so a restarted one would have had time to replace
    // the menu.
    wait(10);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(&scene(), menu);
    EXPECT_EQ(SceneManager::sharedSceneManager().sceneCount(), 1u);
    EXPECT_FALSE(find<UI::MMInfoLayer>());
}

TEST_F(Menu, TheStoryEndsInAStartButton) {
    launchEmpty();
    open(StoryScene::create(_StoryType::Introduction));
    // Gives null until the story has added its button, so the same lambda serves as the condition
    // to wait for and as the way to reach the button.
    const auto startButton = [this] { return scene().childByTag(StoryScene::ChildTag::Button); };
    // The back key must not skip the story: ten seconds later it is still running and has no
    // button yet.
    back();
    wait(10);
    ASSERT_TRUE(isAt<StoryScene>());
    EXPECT_FALSE(startButton());

    ASSERT_TRUE(waitUntil(startButton));
    tap(*startButton());
    EXPECT_TRUE(waitForScene<RoundChooserScene>());
    EXPECT_THAT(phone.takeReports(), Not(Contains(HasSubstr("skip_story"))));
}

TEST_F(Menu, TheBackKeyAsksBeforeLeaving) {
    launchToMenu();
    back();
    // The second key press must not stack another dialog on the first.
    back();
    ASSERT_THAT(findAll<UI::ExitGameLayer>(), SizeIs(1));
    // The nodes come in drawing order, so finding the mask before the dialog means that it is
    // drawn beneath it and over the menu.
    const std::vector<Node*> drawn = nodes();
    EXPECT_LT(std::ranges::find(drawn, &get<UI::PopUpMaskLayer>()),
              std::ranges::find(drawn, &get<UI::ExitGameLayer>()));
    // The start button is under the mask, so pressing it must change nothing.
    press("m_btnStart");
    ASSERT_TRUE(isAt<MainScene>());

    press("m_btnResume");
    EXPECT_FALSE(find<UI::ExitGameLayer>());
    EXPECT_FALSE(find<UI::PopUpMaskLayer>());
    EXPECT_FALSE(Director::shared().hasEnded());

    // Raising the dialog a second time shows that resuming left the menu able to ask again.
    back();
    tap("m_btnExit");
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST_F(Menu, TheQuitDialogTakesEveryTouch) {
    launchToMenu();
    show(UI::LayoutFileHelper::createIfPresent("PopUp/QuitGame"));
    press("m_btnSettings");
    ASSERT_TRUE(isAt<MainScene>());
    press("m_btnCancle");
    EXPECT_FALSE(find<UI::QuitGameLayer>());

    show(UI::LayoutFileHelper::createIfPresent("PopUp/QuitGame"));
    tap("m_btnQuit");
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST_F(Menu, TheSwitchesSurviveARestart) {
    launchToMenu();
    press("m_btnSettings");
    // Drops the calls made so far, so that the vibrate check below covers only the taps on the
    // switches.
    phone.takeCalls();
    for (const Node* button : findAll<UI::SwitchButton>())
        tap(*button);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Switching vibration off must not itself cause a vibration, whereas switching it on again
    // further down does.
    EXPECT_THAT(phone.takeCalls(), Not(Contains(HasSubstr("vibrate"))));

    quit();
    launchToMenu();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    press("m_btnSettings");
    EXPECT_TRUE(showsPicture(get<UI::MusicButton>(), "img/SettingLayer/btn_bgm_close.png"));
    EXPECT_TRUE(showsPicture(get<UI::SoundButton>(), "img/SettingLayer/btn_sfx_close.png"));
    EXPECT_TRUE(showsPicture(get<UI::VibrateButton>(), "img/SettingLayer/btn_vibration_close.png"));

    // Only music and vibration are switched back on. Sound must stay off, which shows that the
    // three settings do not affect one another.
    tap(get<UI::MusicButton>());
    tap(get<UI::VibrateButton>());
    EXPECT_TRUE(showsPicture(get<UI::MusicButton>(), "img/SettingLayer/btn_bgm_open.png"));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().isSoundOn());
    EXPECT_THAT(phone.takeCalls(), Contains(HasSubstr("vibrate(1)")));
}

TEST_F(Menu, SettingsAndAboutAreLeftByTheirButtons) {
    launchToMenu();
    press("m_btnSettings");
    press("m_btnAbout");
    // The back key must be ignored here and in the settings; only the page's own button leaves it.
    back();
    settle();
    ASSERT_TRUE(isAt<AboutScene>());
    press("m_btnBack");
    back();
    settle();
    ASSERT_TRUE(isAt<SettingScene>());
    press("m_btnBack");
    ASSERT_TRUE(isAt<MainScene>());
    EXPECT_FALSE(find<UI::ExitGameLayer>()) << "The covered menu heard the back key";
}

TEST_F(Menu, SettingsAndAboutSlideFromWhollyOffScreenAndBackThere) {
    launchToMenu();
    for (const char* button : {"m_btnSettings", "m_btnAbout"}) {
        // Remembering the covered scene lets the wait end as soon as another one runs, early
        // enough to see the page before it has slid in.
        const Scene* covered = Director::shared().runningScene();
        tap(button);
        ASSERT_TRUE(waitUntil([&] { return Director::shared().runningScene() != covered; })) << button;
        // A right edge at or below 0 puts the whole layer to the left of the screen; 0.01 allows
        // for float rounding.
        EXPECT_LE(get("m_mainLayer").worldBounds().maxX(), 0.01f) << button << " on its first frame";
        settle();
        EXPECT_EQ(get("m_mainLayer").worldBounds().origin, Point{}) << button;
    }
    for (int page = 0; page < 2; ++page) {
        // The reference keeps the layer alive while its scene is being left, so its bounds can
        // still be read in the exit handler.
        const engine::Ref<Node> mainLayer(&get("m_mainLayer"));
        // Stays empty until the scene exits, which tells a page that never left from one that left
        // at the wrong place.
        std::optional<Rect> gone;
        Korvlib::EventTarget listener;
        scene().exitedEvent.connect(&listener, [&](bool) { gone = mainLayer->worldBounds(); });
        press("m_btnBack");
        ASSERT_TRUE(gone) << "page " << page << " never left";
        EXPECT_LE(gone->maxX(), 0.01f) << "page " << page;
    }
    EXPECT_TRUE(isAt<MainScene>());
}

TEST_F(Menu, TheHelpsBarFollowsItsText) {
    launchEmpty();
    open(make<HelpScene>());
    const auto& bar = get<UI::HelpScrollBar>();
    const Node& thumb = *bar.children().front();
    EXPECT_EQ(thumb.position().y, 378);

    const Point middle = get<UI::HelpScrollLayer>().worldBounds().center();
    // Dragging the text up by 380 brings its end into view and takes the thumb from 378 down to
    // about 43. The wait lets the scrolling come to rest first.
    drag(middle - Point{0, 190}, middle + Point{0, 190});
    wait(2);
    EXPECT_NEAR(thumb.position().y, 43, 1);

    press("onBtnBackUpInside");
    EXPECT_FALSE(isAt<HelpScene>());
}

} // namespace
