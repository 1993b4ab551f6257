// What each operation sends, and what it makes of the statuses 0, 1 and 2 and of a lost connection.
#include "online/clients/ActivityClients.h"
#include "online/clients/ClientTest.h"
#include "online/clients/EconomyClient.h"
#include "online/clients/FriendClient.h"
#include "online/clients/GameClient.h"
#include "online/clients/LoginClients.h"
#include "online/clients/MailClient.h"
#include "online/clients/PetClient.h"
#include "online/clients/RankClients.h"
#include "online/clients/TaskClients.h"

#include <array>
#include <functional>

using namespace Model;
using namespace test;

namespace {

using Outcomes = std::array<std::string_view, 3>; // By status.

// Only status 1 raises the event; 0 and 2 show the failure tip instead.
constexpr Outcomes kOnSuccess{"failed", "event", "failed"};
// Only status 0 counts as a refusal, so 2 raises the event just as 1 does.
constexpr Outcomes kUnlessRefused{"failed", "event", "event"};
// The event comes whatever the status, so a listener cannot take it as a sign of success.
constexpr Outcomes kUnchecked{"event", "event", "event"};

// Puts one operation through four runs: a reply with each of the three statuses, then a lost
// connection. The public check ties a client, its event and the call together, and the private one
// does the runs, so that it need not be a template.
class Operations : public ClientTest {
protected:
    // The event is a pointer to a member of the client, left as auto because events differ in
    // their value types. The client has to be named in the call: it cannot be deduced from a
    // generic lambda, which converts to this function pointer only once the type is known.
    template <class Client>
    void check(auto event, void (*operation)(Client&), ProtocolId id, const Bytes& request, Outcomes outcomes) {
        // Each run gets a client of its own, and the event is watched before the operation starts
        // so that nothing is missed.
        const auto post = [&] {
            Client& client = *make<Client>();
            watch(client.*event);
            operation(client);
        };
        check(post, id, request, outcomes);
    }

private:
    void check(const std::function<void()>& post, ProtocolId id, const Bytes& request, Outcomes outcomes) {
        // Every operation fails on the same few lines, so the protocol id in the trace tells which
        // one it was.
        SCOPED_TRACE(static_cast<int>(id));
        for (std::uint8_t status = 0; status < outcomes.size(); ++status) {
            // The reply is the status byte alone. Expected events therefore also show that a
            // client copes with a reply whose data is missing.
            server.reply(id, wire(status));
            post();
            EXPECT_EQ(outcome(), outcomes[status]) << "status " << int{status};
        }
        // Each() holds for an empty list, so the list must also be shown not to be empty. Every
        // run has to send the same bytes, whatever the status of the one before.
        EXPECT_THAT(server.payloads(id), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(request)));

        server.hangUpOn(id);
        post();
        // A lost connection is reported through errorEvent alone, with code 1, and with neither a
        // tip nor the operation's own event.
        EXPECT_EQ(outcome(), "error1");
        // The client has to be freed after a lost connection as well as after a reply.
        EXPECT_EQ(livingClients, 0);
    }
};

TEST_F(Operations, Account) {
    // A refusal arrives here as an error with code 2 instead of a tip.
    check<UserClient>(&UserClient::playerDetailInfoEvent, [](auto& c) { c.postGetPlayerDetailInfo(9); },
                      ProtocolId::PlayerDetailInfo, wire(7_u32, 9_u32), {"error2", "event", "event"});
    check<UserClient>(
        &UserClient::signatureEvent, [](auto& c) { c.postUpdateCharacterSignature("Hi"); },
        ProtocolId::UpdateCharacterSignature, wire(7_u32, "Hi"), kUnlessRefused);
    // The box numbered 0 by the caller is sent as 1.
    check<UserClient>(
        &UserClient::unlockItemBoxEvent, [](auto& c) { c.unlockItemBox(0); }, ProtocolId::UnlockItemBox,
        wire(7_u32, 1_u8), kOnSuccess);
    // This client sends the id and score of its own user, both 0 here, and not the 7 of the
    // fixture's player.
    check<UserStandAloneClient>(
        &UserStandAloneClient::worldRankEvent, [](auto& c) { c.postWorldRank(); }, ProtocolId::WorldRank,
        wire(0_u32, 0_u32), kUnchecked);
    // The event carries a bool, which the journal shows as its value. Statuses 0 and 2 both give
    // false, without a tip.
    check<UserStandAloneClient>(&UserStandAloneClient::changeNameEvent, [](auto& c) { c.postChangeName("Ann"); },
                                ProtocolId::ChangeName, wire(0_u32, "Ann"), {"false", "true", "false"});
}

TEST_F(Operations, Economy) {
    // The order differs by status: a failure raises the event before the tip, while success and
    // lack of money show the tip first.
    check<EconomyClient>(&EconomyClient::buyCoinEvent, [](auto& c) { c.postBuyCoin(10); }, ProtocolId::BuyCoin,
                         wire(7_u32, 10_u32), {"false failed", "bought true", "poor false"});
    // The amount is sent in 16 bits, so 70000 becomes 70000 - 65536 = 4464. The event comes with
    // status 1 only, and its value is false even then.
    check<EconomyClient>(&EconomyClient::doneEvent, [](auto& c) { c.postBuySoap(70000); }, ProtocolId::BuySoap,
                         wire(7_u32, 4464_u16), {"failed", "bought false", "poor"});
    // Status 0 raises false without a tip, unlike buying coins, which also shows the failure.
    check<EconomyClient>(&EconomyClient::buyItemsEvent, [](auto& c) { c.postBuyItem(_item_id::FrozenIce); },
                         ProtocolId::BuyItem, wire(7_u32, 1_u8, 6_u16), {"false", "bought true", "poor false"});
    // The event comes before the sync here, so a listener runs before the player's state is
    // refreshed. The invitation reward at the end of this test does it the other way round.
    check<EconomyClient>(&EconomyClient::openChestEvent, [](auto& c) { c.openChest(3); }, ProtocolId::OpenChest,
                         wire(7_u32, 3_u8), {"failed", "event syncBoth", "failed"});
    // Statuses 0 and 2 pass in silence, with neither tip nor event, whereas the two syncs below
    // show a tip.
    check<EconomyClient>(&EconomyClient::syncEconomyEvent, [](auto& c) { c.postSyncEconomy(); },
                         ProtocolId::SyncEconomy, wire(7_u32), {"", "event", ""});
    check<EconomyClient>(
        &EconomyClient::syncSoapEvent, [](auto& c) { c.postSyncSoap(); }, ProtocolId::SyncSoap, wire(7_u32),
        kOnSuccess);
    check<EconomyClient>(
        &EconomyClient::syncEconomySoapEvent, [](auto& c) { c.postSyncEconomySoap(); }, ProtocolId::SyncEconomySoap,
        wire(7_u32), kOnSuccess);
    // The 30 is no argument of the call; the client adds it.
    check<EconomyClient>(&EconomyClient::askForGiftListEvent, [](auto& c) { c.postAskForGiftList(1, 2); },
                         ProtocolId::AskForGiftList, wire(7_u32, 1_u8, 2_u8, 30_u8), {"", "event", "event"});
    // The list {9} travels as its length, 1, followed by the id. Status 0 has a tip of its own
    // here.
    check<EconomyClient>(&EconomyClient::askForGiftEvent, [](auto& c) { c.postAskForGift(1, {9}); },
                         ProtocolId::AskForGift, wire(7_u32, 1_u8, 1_u8, 9_u32), {"noMore", "event", "event"});
    check<EconomyClient>(
        &EconomyClient::dailySignInGiftEvent, [](auto& c) { c.postDailySignInGift(); }, ProtocolId::DailySignInGift,
        wire(7_u32), kUnchecked);
    // Status 2 means that the reward was already received, and has its own tip. On success the
    // state is synced before the event.
    check<EconomyClient>(&EconomyClient::inviteRewardEvent, [](auto& c) { c.postInviteReward(55); },
                         ProtocolId::InviteReward, wire(7_u32, 55_u32), {"failed", "syncBoth event", "claimed"});
}

TEST_F(Operations, Game) {
    // The stage is sent as one byte, so 300 becomes 300 - 256 = 44. Statuses 0 and 2 both raise
    // error 2, and success raises the event with false.
    check<GameClient>(&GameClient::doneEvent, [](auto& c) { c.postGameStart(300, {}, {}); }, ProtocolId::GameStart,
                      wire(7_u32, 44_u8, 0_u8, 0_u8, 0_u8), {"error2", "false", "error2"});
    check<GameClient>(&GameClient::doneEvent, [](auto& c) { c.postResurgence(1, 2, 3); }, ProtocolId::Resurgence,
                      wire(7_u32, 1_u8, 2_u8, 3_u8), {"error2", "false", "error2"});
    check<GameClient>(
        &GameClient::stageInfoEvent, [](auto& c) { c.requestStageInfo(); }, ProtocolId::StageInfo, wire(7_u32),
        kUnchecked);
    // With no data after the status the event says false, even for status 1.
    check<GameClient>(&GameClient::stagesStatisticalEvent, [](auto& c) { c.postStagesStatisticalInfo(); },
                      ProtocolId::StagesStatistical, wire(7_u32), {"false", "false", "false"});
    // No status raises the event or shows a tip, so the player learns only of a lost connection.
    // What is checked here is mainly the request.
    check<GameClient>(&GameClient::doneEvent, [](auto& c) { c.postStagePassData(4); }, ProtocolId::StagePassData,
                      wire(7_u32, 4_u8), {"", "", ""});
}

TEST_F(Operations, Friends) {
    check<FriendClient>(
        &FriendClient::inviteEvent, [](auto& c) { c.postInviteFriend(9); }, ProtocolId::AddFriends, wire(7_u32, 9_u32),
        kOnSuccess);
    // The answer to the invitation is sent as one byte, 1 for true; the call below sends 0 for
    // false.
    check<FriendClient>(
        &FriendClient::verifyEvent, [](auto& c) { c.postVerifyAddFriends(9, true); }, ProtocolId::VerifyAddFriends,
        wire(7_u32, 9_u32, 1_u8), kUnlessRefused);
    check<FriendClient>(
        &FriendClient::oneKeyVerifyEvent, [](auto& c) { c.postOneKeyVerifyAddFriends(false); },
        ProtocolId::OneKeyVerifyAddFriends, wire(7_u32, 0_u8), kUnlessRefused);
    // The economy is synced before the event, for status 2 as well as 1, so listeners run after
    // the sync was asked for.
    check<FriendClient>(&FriendClient::deleteEvent, [](auto& c) { c.postDeleteFriend(9); }, ProtocolId::DeleteFriend,
                        wire(7_u32, 9_u32), {"failed", "syncEconomy event", "syncEconomy event"});
    check<FriendClient>(
        &FriendClient::searchEvent, [](auto& c) { c.postSearchFriend(9); }, ProtocolId::SearchFriend,
        wire(7_u32, 9_u32), kUnlessRefused);
    // The client adds the 50 itself, here and for the recommended friends below.
    check<FriendClient>(
        &FriendClient::requestListEvent, [](auto& c) { c.postGetFriendRequestList(7); }, ProtocolId::FriendRequestList,
        wire(7_u32, 50_u8), kUnchecked);
    check<FriendClient>(
        &FriendClient::recommendListEvent, [](auto& c) { c.postGetFriendRecommendList(); },
        ProtocolId::FriendRecommendList, wire(7_u32, 50_u8), kUnchecked);
    check<FriendClient>(
        &FriendClient::surpassFriendsEvent, [](auto& c) { c.postSurpassFriends(); }, ProtocolId::SurpassFriends,
        wire(7_u32), kUnlessRefused);
    // Giving soap raises its event even when refused, unlike the other changes to friends in this
    // test.
    check<FriendClient>(
        &FriendClient::givingSoapEvent, [](auto& c) { c.postGivingFriendSoap(9); }, ProtocolId::GivingSoap,
        wire(7_u32, 9_u32), kUnchecked);
    check<FriendClient>(
        &FriendClient::friendsLimitEvent, [](auto& c) { c.postGetFriendLimit(); }, ProtocolId::GetFriendsLimit,
        wire(7_u32), kUnlessRefused);
    check<FriendClient>(
        &FriendClient::increaseLimitEvent, [](auto& c) { c.postIncreaseFriendsLimit(); },
        ProtocolId::IncreaseFriendsLimit, wire(7_u32), kUnlessRefused);
    check<FriendClient>(
        &FriendClient::messageStatisticalEvent, [](auto& c) { c.postFriendMessageStatistical(); },
        ProtocolId::FriendMessageStatistical, wire(7_u32), kUnlessRefused);
}

TEST_F(Operations, Mail) {
    // The arguments are not sent in the order of the call: the first, 2, goes last, so 2, 1, 10
    // becomes 1, 10, 2.
    check<MailClient>(
        &MailClient::unreaderMailsEvent, [](auto& c) { c.postUnreaderMails(2, 1, 10); }, ProtocolId::UnreaderMails,
        wire(7_u32, 1_u8, 10_u8, 2_u8), kUnlessRefused);
    check<MailClient>(
        &MailClient::unreaderMessagesEvent, [](auto& c) { c.postUnreaderMessages(1, 10); }, ProtocolId::UnreaderMessage,
        wire(7_u32, 1_u8, 10_u8), kUnlessRefused);
    check<MailClient>(
        &MailClient::mailDetailEvent, [](auto& c) { c.postMailDetail(5, 6); }, ProtocolId::MailDetail,
        wire(7_u32, 5_u32, 6_u32), kUnchecked);
    // The third argument, 3, does not appear in the request. Status 2 syncs and raises the event
    // just as 1 does, and the sync comes first.
    check<MailClient>(&MailClient::mailsRewardsEvent, [](auto& c) { c.postMailsRewards(5, 6, 3); },
                      ProtocolId::MailsRewards, wire(7_u32, 5_u32, 6_u32),
                      {"failed", "syncBoth event", "syncBoth event"});
    check<MailClient>(&MailClient::onekeyMailsRewardsEvent, [](auto& c) { c.postOnekeyMailsRewards(); },
                      ProtocolId::OnekeyMailsRewards, wire(7_u32), {"failed", "syncBoth event", "syncBoth event"});
    check<MailClient>(
        &MailClient::sendFriendGiftEvent, [](auto& c) { c.postSendFriendGift(5); }, ProtocolId::SendFriendGift,
        wire(7_u32, 5_u32), kOnSuccess);
    // Receiving a gift fails silently, while sending one, just above, shows a tip. Only the soap
    // is synced on success.
    check<MailClient>(&MailClient::recvFriendGiftEvent, [](auto& c) { c.postRecvFriendGift(5); },
                      ProtocolId::RecvFriendGift, wire(7_u32, 5_u32), {"", "syncSoap event", ""});
    check<MailClient>(
        &MailClient::mailsStatisticalEvent, [](auto& c) { c.postMailsStatistica(); }, ProtocolId::MailsStatistical,
        wire(7_u32), kOnSuccess);
}

TEST_F(Operations, Pets) {
    check<PetClient>(
        &PetClient::petListEvent, [](auto& c) { c.postPetList(); }, ProtocolId::PetList, wire(7_u32), kUnchecked);
    check<PetClient>(
        &PetClient::petInfoEvent, [](auto& c) { c.postPetInfo(9, 3); }, ProtocolId::PetInfo, wire(7_u32, 9_u32, 3_u16),
        kUnlessRefused);
    check<PetClient>(
        &PetClient::usePetEvent, [](auto& c) { c.postUsePet(3); }, ProtocolId::UsePet, wire(7_u32, 3_u16),
        kUnlessRefused);
    // Status 2 is lack of money here, as in the shop, and not a plain failure as it is for the
    // upgrade below. Buying a pet asks for no sync.
    check<PetClient>(&PetClient::buyPetEvent, [](auto& c) { c.postBuyPet(3); }, ProtocolId::BuyPet, wire(7_u32, 3_u16),
                     {"failed", "event", "poor"});
    check<PetClient>(&PetClient::upgradePetEvent, [](auto& c) { c.postUpgradePet(3, true); }, ProtocolId::UpgradePet,
                     wire(7_u32, 3_u16, 1_u8), {"failed", "syncEconomy event", "failed"});
    // The event also follows the failure tip, so it marks the end of the feeding and not its
    // success. The economy is synced for status 1 only.
    check<PetClient>(&PetClient::feedPetEvent, [](auto& c) { c.postFeedPet(9, 3, 30, true); }, ProtocolId::FeedPet,
                     wire(7_u32, 9_u32, 3_u16, 30_u16, 1_u8), {"failed event", "syncEconomy event", "failed event"});
    check<PetClient>(
        &PetClient::startLotteryEvent, [](auto& c) { c.postStartLottery(3); }, ProtocolId::StartLottery,
        wire(7_u32, 3_u16), kUnchecked);
    // Of the three lottery calls only the draw looks at the status; starting and quitting raise
    // their events regardless.
    check<PetClient>(
        &PetClient::lotteryEvent, [](auto& c) { c.postLottery(); }, ProtocolId::Lottery, wire(7_u32), kOnSuccess);
    check<PetClient>(
        &PetClient::quitLotteryEvent, [](auto& c) { c.postQiutLottery(); }, ProtocolId::QuitLottery, wire(7_u32),
        kUnchecked);
}

TEST_F(Operations, Tasks) {
    check<TaskClient>(
        &TaskClient::dailyTasksEvent, [](auto& c) { c.postDailyTasksList(); }, ProtocolId::DailyTasks, wire(7_u32),
        kUnchecked);
    check<TaskClient>(
        &TaskClient::commonTasksEvent, [](auto& c) { c.postCommonTasksList(); }, ProtocolId::CommonTasks, wire(7_u32),
        kUnchecked);
    // The unfinished tasks are fetched with the same protocol id and request as the daily list at
    // the top of this test. Only the event that reports them differs.
    check<TaskClient>(
        &TaskClient::unfinishedTasksEvent, [](auto& c) { c.postUnfinishedTasksList(); }, ProtocolId::DailyTasks,
        wire(7_u32), kUnchecked);
    // The kind takes one byte and the task id two. The event comes even after a refusal, but the
    // economy is synced only for statuses 1 and 2.
    check<TaskClient>(&TaskClient::completeTaskEvent, [](auto& c) { c.postCompleteTask({.kind = 2, .taskId = 5}); },
                      ProtocolId::CompleteTasks, wire(7_u32, 2_u8, 5_u16),
                      {"event", "syncEconomy event", "syncEconomy event"});
    // As with the stage statistics, a reply without data gives false for each status.
    check<TaskClient>(&TaskClient::tasksStatisticalEvent, [](auto& c) { c.postTasksStatistical(); },
                      ProtocolId::TasksStatistical, wire(7_u32), {"false", "false", "false"});
}

TEST_F(Operations, RanksAndActivities) {
    // The argument is sent as one byte, so 258 becomes 258 - 256 = 2. The 30 after it is added by
    // the client.
    check<RankClient>(
        &RankClient::friendsRankEvent, [](auto& c) { c.postGetFriendsRank(258); }, ProtocolId::FriendsRank,
        wire(7_u32, 2_u8, 30_u8), kUnlessRefused);
    check<RankClient>(
        &RankClient::lastWeekRankEvent, [](auto& c) { c.postGetLastWeekRank(); }, ProtocolId::RankLastWeek, wire(7_u32),
        kUnchecked);
    // Both league requests carry the id passed to the call, 9, in place of the player's own 7.
    check<LeagueClient>(
        &LeagueClient::lastWeekEvent, [](auto& c) { c.postLastWeekInfo(9); }, ProtocolId::LeagueLastWeek, wire(9_u32),
        kUnlessRefused);
    // A refused list is dropped without a tip, while the league's last week, just above, shows
    // one.
    check<LeagueClient>(&LeagueClient::leagueListEvent, [](auto& c) { c.postList(9); }, ProtocolId::LeagueList,
                        wire(9_u32), {"", "event", "event"});
    check<NotifyClient>(
        &NotifyClient::announcementEvent, [](auto& c) { c.postAnnouncement(); }, ProtocolId::Announcement, wire(7_u32),
        kUnchecked);
    // The empty braces mean a request without any payload, not even the player's id. The item and
    // pet discounts below are asked for in the same way.
    check<ActivityClient>(
        &ActivityClient::bannerListEvent, [](auto& c) { c.postBannerList(); }, ProtocolId::ActivityBanners, {},
        kUnchecked);
    check<ActivityClient>(
        &ActivityClient::exchangeEvent, [](auto& c) { c.postExchange("GIFT"); }, ProtocolId::ActivityExchange,
        wire(7_u32, "GIFT"), kUnchecked);
    check<ActivityClient>(
        &ActivityClient::itemDiscountEvent, [](auto& c) { c.getItemDiscount(); }, ProtocolId::ActivityItemDiscount, {},
        kUnchecked);
    check<DiscountClient>(
        &DiscountClient::petDiscountEvent, [](auto& c) { c.postActivityPetDiscount(); },
        ProtocolId::ActivityPetDiscount, {}, kUnchecked);
    // Unlike the pet discount from the same client, this request carries the player's id.
    check<DiscountClient>(
        &DiscountClient::rechargeTypeEvent, [](auto& c) { c.postRechargeType(); }, ProtocolId::ActivityRechargeType,
        wire(7_u32), kUnchecked);
}

} // namespace
