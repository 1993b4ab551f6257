// The lower floors' upward calls, as the launched game connects them.
#include "data/StageInfo.h"
#include "korvlib/text/StringHelper.h"
#include "platform/java/Callbacks.h"
#include "player/GlobalData.h"
#include "player/User.h"
#include "rules/GameServices.h"
#include "support_game/Scenario.h"
#include "support_online/Wire.h"

#include <thread>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The server member is constructed before the constructor body runs, so it already exists when
// launchEmpty() starts the game.
class Services : public Scenario {
protected:
    Services() { launchEmpty(); }

    GameServer server;
};

TEST_F(Services, APaymentIsToldAndOnlyASuccessMakesAPurchaser) {
    Data::User& user = Data::User::getInstance();
    // Joining at once means the callback has returned, on a thread that is not the test's, before
    // the screen is looked at. The message may still take up to a second to show.
    std::jthread(java::callbacks::billing::onPayFailed, "No credit").join();
    ASSERT_TRUE(waitUntil([&] { return shows("No credit"); }, 1));
    EXPECT_FALSE(user.getPurchased());

    std::jthread(java::callbacks::billing::onPaySuccess, "Thank you").join();
    ASSERT_TRUE(waitUntil([&] { return shows("Thank you"); }, 1));
    settle();
    EXPECT_TRUE(user.getPurchased());
    EXPECT_NE(user.getUid(), 0);
}

TEST_F(Services, SyncsReachThePlayerAndRefusalsTheScreen) {
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    // The replies are scripted before anything is asked. The fourth request,
    // postMessageStatistica(), gets none here, and the tip expected at the end is the one for a
    // failed request.
    server.reply(ProtocolId::SyncEconomy, wire(1_u8, 900_u32, 40_u32));
    server.reply(ProtocolId::SyncSoap, wire(1_u8, 5_u16, 0_u16));
    server.reply(ProtocolId::MailsStatistical, wire(1_u8, 1_u16, 0_u16));
    player.syncEconomy();
    player.syncSoap();
    player.postMailsStatistica();
    player.postMessageStatistica();
    settle();

    EXPECT_EQ(player.getCoin(), 900);
    EXPECT_EQ(player.getSoap(), 5);
    EXPECT_TRUE(player.hasUnreaderMail());
    EXPECT_TRUE(waitUntil([&] { return shows(localized("tip_request_failed")); }, 1));
}

TEST_F(Services, ABossStageReachesAnalyticsTheMissionsAndTheStageLog) {
    Model::GameServices& services = Model::GameServices::shared();
    const int stageId = Data::StageInfo(2, Data::StageInfo::kBossSection).getStageId();
    // Takes away what the launch itself reported, so that the exact match below sees only the
    // report of this stage.
    phone.takeReports();
    {
        // The entry lives only for this block: its destructor has run before the stage log is read
        // below.
        const Model::StageLogEntry entry(stageId);
        services.countBossDefeat();
        services.stageComplete(stageId);
        services.sendMissions();
    }
    settle();

    EXPECT_THAT(phone.takeReports(), ElementsAre(HasSubstr("Stage03")));
    EXPECT_THAT(server.payloads(ProtocolId::Mission), ElementsAre(wire(0_u32, 1_u8, 0x0200_u16, 1_u8)));
    EXPECT_THAT(Data::GlobalData::sharedGlobalData().getStageLog(), HasSubstr(std::to_string(stageId)));
}

} // namespace
