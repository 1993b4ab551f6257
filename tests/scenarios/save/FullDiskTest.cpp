// A disk that fills while the game runs: the player is told once, on screen, what they change meanwhile holds for the
// run, and it is on disk at the next start once there is room again.
#include "engine/controls/Button.h"
#include "engine/io/Files.h"
#include "engine/io/LocalStorage.h"
#include "engine/render/SpriteFrame.h"
#include "korvlib/text/StringHelper.h"
#include "platform/audio/AudioManager.h"
#include "screens/menu/settings/SwitchButtons.h"
#include "screens/menu/title/MainScene.h"
#include "support/DiskFault.h"
#include "support_game/Scenario.h"

#include <string>

namespace {

using namespace engine;

class FullDisk : public test::Scenario {
protected:
    void launchToMenu() {
        launch();
        ASSERT_TRUE(waitForScene<Controller::MainScene>());
    }

    bool musicShownOff() {
        return get<UI::MusicButton>().background(ControlState::Normal) ==
               SpriteFrameCache::shared().find("img/SettingLayer/btn_bgm_close.png");
    }

    bool showsTheTip() const { return shows(localized("tip_save_failed")); }

    const std::filesystem::path save = files::dataFolder() / "data.db";
};

TEST_F(FullDisk, ThePlayerIsToldOnceAndNothingIsLost) {
    launchToMenu();
    quit();
    test::DiskFault full(save, test::DiskFault::Kind::Full);
    launchToMenu();
    press("m_btnSettings");
    EXPECT_FALSE(showsTheTip());

    LocalStorage::shared().setItem("filler", std::string(100'000, 'f')); // More than the disk has room for.
    frames();
    EXPECT_TRUE(showsTheTip());
    EXPECT_TRUE(test::logged(save.string() + ": database or disk is full"));
    wait(5);
    EXPECT_FALSE(showsTheTip());

    for (const Node* button : findAll<UI::SwitchButton>())
        tap(*button);
    frames();
    EXPECT_FALSE(showsTheTip()) << "told once in a run";
    press("m_btnBack");
    press("m_btnSettings");
    EXPECT_TRUE(musicShownOff());

    full.makeRoom();
    quit();
    launchToMenu();
    EXPECT_FALSE(Utils::AudioManager::sharedAudioManager().isBackgroundMusicPlaying());
    press("m_btnSettings");
    EXPECT_TRUE(musicShownOff());
    EXPECT_FALSE(showsTheTip());
}

} // namespace
