// A screen that is refused for a missing file leaves no trace: the save (its stage log too), the analytics, the server
// and the music are as they were before the player asked for it. Only a screen that opened has begun anything.
#include "dev/game/Road.h"
#include "engine/io/Files.h"
#include "korvlib/text/StringHelper.h"
#include "platform/audio/AudioManager.h"
#include "player/GlobalData.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/story/StoryScene.h"
#include "screens/menu/title/MainScene.h"
#include "screens/social/friends/FriendInviteScene.h"
#include "screens/social/mail/MailScene.h"
#include "support_game/DamagedAssets.h"
#include "support_game/Scenario.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using namespace Controller;
using test::removeAsset;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Every key and value of the save, as its file holds them.
std::string savedRows() {
    const std::string file = (engine::files::dataFolder() / "data.db").string();
    std::string rows;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            database, "SELECT key, value FROM data ORDER BY key",
            [](void* out, int columns, char** values, char**) {
                for (int column = 0; column < columns; ++column)
                    *static_cast<std::string*>(out) += std::string(values[column] ? values[column] : "") + '\n';
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(database);
    return rows;
}

// What the player's side shows of the game: the save, the music, and what reached the server.
struct Trace {
    std::string save;
    std::string stageLog;
    std::string music;
    bool musicPlays;
    std::vector<int> requests; // The protocol ids of what reached the server.

    bool operator==(const Trace&) const = default;
};

void PrintTo(const Trace& trace, std::ostream* out) {
    *out << "stage log " << trace.stageLog << ", music " << trace.music << (trace.musicPlays ? " playing" : " silent")
         << ", requests " << testing::PrintToString(trace.requests) << ", save:\n"
         << trace.save;
}

class RefusedScenes : public test::Scenario {
protected:
    Trace trace() {
        EXPECT_TRUE(dev::ScriptedServer::settle());
        const Utils::AudioManager& audio = Utils::AudioManager::sharedAudioManager();
        std::vector<int> requests;
        for (const auto& request : server.requests())
            requests.push_back(static_cast<int>(request.protocolId));
        return {savedRows(), Data::GlobalData::sharedGlobalData().getStageLog(), audio.getBackgroundMusic(),
                audio.isBackgroundMusicPlaying(), requests};
    }

    test::GameServer server;
};

TEST_F(RefusedScenes, ARefusedStageHasNotBegun) {
    ASSERT_EQ(dev::playToFirstRound(*this), dev::Leg::StageChooser);
    removeAsset("conf/Stage/shapes/round.plist");
    test::expectError("conf/Stage/shapes/round.plist");
    const Trace before = trace();
    ASSERT_TRUE(before.musicPlays);
    phone.takeReports();

    EXPECT_FALSE(dev::chooseSection(*this, 0));
    settle();

    EXPECT_TRUE(isAt<RoundChooserScene>());
    EXPECT_EQ(trace(), before);
    // The loading scene came and went; the stage itself was never shown, nor begun.
    EXPECT_THAT(phone.takeReports(), Each(Not(AnyOf(HasSubstr("DCLevels"), HasSubstr("GameScene")))));
}

TEST_F(RefusedScenes, ARefusedMenuSceneAskedNothing) {
    ASSERT_TRUE(dev::reachMainMenu(*this));
    removeAsset("MailUI.xml");
    test::expectError("MailUI");
    SceneBase& menu = scene();
    const Trace before = trace();
    ASSERT_TRUE(before.musicPlays);
    phone.takeReports();

    open(engine::make<MailScene>());
    settle();

    EXPECT_EQ(&scene(), &menu);
    EXPECT_EQ(trace(), before);
    EXPECT_THAT(phone.takeReports(), IsEmpty());
}

// The list of rounds names each stage's files: without it the stage does not open, and the line names the list.
TEST_F(RefusedScenes, AStageWithoutTheListOfRoundsHasNotBegun) {
    ASSERT_EQ(dev::playToFirstRound(*this), dev::Leg::StageChooser);
    removeAsset("conf/Stage/stages.conf");
    test::expectError("is not shown: conf/Stage/stages.conf is missing or damaged (cannot be read)");
    const Trace before = trace();

    EXPECT_FALSE(dev::chooseSection(*this, 0));
    settle();

    EXPECT_TRUE(isAt<RoundChooserScene>());
    EXPECT_EQ(trace(), before);
}

// What the player did on a scene may change the counts that it asks for as it goes; one that never opened asks nothing
// as it goes, whatever it asked for in order to be built.
TEST_F(RefusedScenes, ASceneThatNeverOpenedSendsNothingAsItGoes) {
    struct Case {
        const char* layout;
        SceneBase* (*make)();
        test::ProtocolId sentOnLeaving;
    };
    ASSERT_TRUE(dev::reachMainMenu(*this));
    const Case cases[] = {
        {"MailUI.xml", []() -> SceneBase* { return engine::make<MailScene>(); }, test::ProtocolId::MailsStatistical},
        {"FriendInviteUI.xml", []() -> SceneBase* { return FriendInviteScene::create(); },
         test::ProtocolId::FriendMessageStatistical},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.layout);
        removeAsset(refused.layout);
        test::expectError(refused.layout);
        SceneBase& menu = scene();

        open(refused.make());
        settle();
        frames(2); // The scene that was refused goes at the end of its frame.
        ASSERT_TRUE(dev::ScriptedServer::settle());

        EXPECT_EQ(&scene(), &menu);
        std::vector<int> requests;
        for (const auto& request : server.requests())
            requests.push_back(static_cast<int>(request.protocolId));
        EXPECT_THAT(requests, Not(Contains(static_cast<int>(refused.sentOnLeaving))));
    }
}

// The story is seen once it was on screen. One that could not open leads a new player on to the rounds, with the tip,
// and is offered again at the next start, once its files are back.
class RefusedStory : public RefusedScenes, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedStory, IsOfferedAgain) {
    const char* file = GetParam();
    ASSERT_TRUE(dev::reachMainMenu(*this));
    removeAsset(file);
    test::expectError(fmt::format("StoryScene is not shown: {} is missing or damaged", file));
    test::expectError(file); // A picture's reader may say more of it.

    press("m_btnStart");
    ASSERT_TRUE(waitForScene<RoundChooserScene>());
    EXPECT_TRUE(shows(localized("tip_files_missing")));
    EXPECT_TRUE(Utils::UserDataHelper::getInstance().getFirstStartUp());

    quit();
    test::writeFile(file, engine::files::read((engine::files::assetFolderOfProgram() / file).string()).value());
    ASSERT_TRUE(dev::reachMainMenu(*this));
    press("m_btnStart");
    EXPECT_TRUE(isAt<StoryScene>());
    EXPECT_FALSE(Utils::UserDataHelper::getInstance().getFirstStartUp());
}

// Its pages, and the button that skips them.
INSTANTIATE_TEST_SUITE_P(OneFileMissing, RefusedStory,
                         testing::Values("conf/storyscene/anim.conf", "img/StoryScene/skip.png"));

} // namespace
