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

#include <sqlite3.h>

#include <string>
#include <string_view>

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

    // As another program would find it.
    bool onDisk(std::string_view key) const {
        sqlite3* database = nullptr;
        sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT 1 FROM data WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const bool found = sqlite3_step(statement) == SQLITE_ROW;
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return found;
    }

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

    // A phone's app may be ended unasked once in the background, where the game saves.
    EXPECT_FALSE(onDisk("filler"));
    full.makeRoom();
    background();
    EXPECT_TRUE(onDisk("filler"));
    foreground();
    quit();
    launchToMenu();
    EXPECT_FALSE(Utils::AudioManager::sharedAudioManager().isBackgroundMusicPlaying());
    press("m_btnSettings");
    EXPECT_TRUE(musicShownOff());
    EXPECT_FALSE(showsTheTip());
}

} // namespace
