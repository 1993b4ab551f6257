/*
 * Walks through a fixed table of requests, one for each call of clientFinish(). The constructor in
 * the header connects that method to requestFinishedEvent, so the end of one request sends the
 * next and no loop is needed. The only state is m_next, the index of the entry to send next. The
 * arguments are small made-up values that fill each package's parameters, and nothing here looks
 * at the replies.
 */
#include "screens/testbed/TestPackages.h"

#include "online/packages/AccountPackages.h"
#include "online/packages/ActivityPackages.h"
#include "online/packages/AppPackages.h"
#include "online/packages/EconomyPackages.h"
#include "online/packages/FriendPackages.h"
#include "online/packages/GamePackages.h"
#include "online/packages/MailPackages.h"
#include "online/packages/PetPackages.h"
#include "online/packages/RankPackages.h"
#include "online/packages/TaskPackages.h"
#include "player/StageStatistics.h"

#include <array>

using namespace WebSocketNS;

// Serves both as the starting call and as the handler of the finish event. Call it by hand once: a
// second call while a request is under way would send the next entry early, and from then on two
// requests would run side by side through the same table. If a request does not raise
// requestFinishedEvent, the run stops at that entry until someone calls this again.
void TestPackageClient::clientFinish() {
    using Client = TestPackageClient;
    using ItemIds = std::vector<std::uint16_t>;

    // The position in the table is the order of sending. The lambdas capture nothing, so they
    // convert to plain function pointers, and one static table can serve every client, each
    // passing itself in as the argument. The size is written out and must follow the entries: one
    // entry more than 71 does not compile, but one fewer leaves a null pointer at the end, which
    // size() still counts and the code below would call.
    static constexpr std::array<void (*)(Client&), 71> testPackageFuncs{
        [](Client& client) { client.post<ActivityBannersPackage>(); },
        [](Client& client) { client.post<ActivityExchangePackage>("abcde"); },
        [](Client& client) { client.post<ErrorPackage>(); },
        [](Client& client) {
            // The type is spelled out because a bare braced list has no type from which a template
            // argument could be deduced. The vectors passed in other entries are named for the
            // same reason.
            client.post<MissionPackage>(1, MissionCounts{{1, 1}});
        },
        [](Client& client) { client.post<ActivityItemDiscountPackage>(); },
        [](Client& client) { client.post<ActivityPetDiscountPackage>(); },
        [](Client& client) { client.post<ActivityRechargeTypePackage>(); },
        [](Client& client) { client.post<AddFriendsPackage>(1, 2); },
        [](Client& client) { client.post<AnnouncementPackage>(1); },
        [](Client& client) { client.post<AppOpenClosePackage>(1, 2, 3); },
        [](Client& client) { client.post<AppStartPackage>(); },
        [](Client& client) { client.post<AskForGiftListPackage>(1, 2, 3); },
        [](Client& client) { client.post<AskForGiftPackage>(1, 2, std::vector<std::uint32_t>{1}); },
        [](Client& client) { client.post<BuyCoinPackage>(1, 2); },
        [](Client& client) { client.post<BuyItemPackage>(1, ItemIds{1}); },
        [](Client& client) { client.post<BuyPetPackage>(1, 2); },
        [](Client& client) { client.post<BuySoapPackage>(1, 2); },
        [](Client& client) { client.post<CommonTasksPackage>(1); },
        [](Client& client) { client.post<CompleteTasksPackage>(1, Data::TaskItem{}); },
        [](Client& client) { client.post<DailySignInGiftPackage>(1); },
        [](Client& client) { client.post<DailyTasksPackage>(1); },
        [](Client& client) { client.post<DeleteFriendPackage>(1, 2); },
        [](Client& client) { client.post<FeedPetPackage>(1, 2, 3, 4, 5); },
        [](Client& client) { client.post<FriendMessageStatisticalPackage>(1); },
        [](Client& client) { client.post<FriendRecommendListPackage>(1, 2); },
        [](Client& client) { client.post<FriendRequestListPackage>(1, 2); },
        [](Client& client) { client.post<FriendsRankPackage>(1, 2, 3); },
        [](Client& client) { client.post<GameOverPackage>(1, 2, 3, 4, 5, 6); },
        [](Client& client) { client.post<GameStartPackage>(1, 2, 3, ItemIds{}, ItemIds{}); },
        [](Client& client) { client.post<GetFriendsLimitPackage>(1); },
        [](Client& client) { client.post<GivingSoapPackage>(1, 2); },
        [](Client& client) { client.post<HeartTickPackage>(); },
        [](Client& client) { client.post<IncreaseFriendsLimitPackage>(1); },
        [](Client& client) { client.post<InviteRewardPackage>(1, 2); },
        [](Client& client) { client.post<LeagueLastWeekPackage>(1); },
        [](Client& client) { client.post<LeagueListPackage>(1); },
        [](Client& client) { client.post<LotteryPackage>(1); },
        [](Client& client) { client.post<LuckyBagPackage>(1, true, 3); },
        [](Client& client) { client.post<MailDetailPackage>(1, 2, 3); },
        [](Client& client) { client.post<MailsRewardsPackage>(1, 2, 3, 4); },
        [](Client& client) { client.post<MailsStatisticalPackage>(1); },
        [](Client& client) { client.post<NewPlayerPackage>(1, "abc"); },
        [](Client& client) { client.post<OnekeyMailsRewardsPackage>(1); },
        [](Client& client) { client.post<OneKeyVerifyAddFriendsPackage>(1, 2); },
        [](Client& client) { client.post<OpenChestPackage>(1, 2); },
        [](Client& client) { client.post<PetInfoPackage>(1, 2, 3); },
        [](Client& client) { client.post<PetListPackage>(1); },
        [](Client& client) { client.post<PlayerDetailInfoPackage>(1, 2); },
        [](Client& client) { client.post<PlayerInfoPackage>(1); },
        [](Client& client) { client.post<QuitLotteryPackage>(1); },
        [](Client& client) { client.post<RankLastWeekPackage>(1); },
        [](Client& client) { client.post<RechargeResultPackage>(1); },
        [](Client& client) { client.post<RecvFriendGiftPackage>(1, 2); },
        [](Client& client) { client.post<ResurgencePackage>(1, 2, 3, 4); },
        [](Client& client) { client.post<SearchFriendPackage>(1, 2); },
        [](Client& client) { client.post<SendFriendGiftPackage>(1, 2); },
        [](Client& client) { client.post<ServerTimePackage>(); },
        [](Client& client) { client.post<StageInfoPackage>(1); },
        [](Client& client) { client.post<StageLogPackage>(1, std::vector<Utils::StageStatisticsData>{}); },
        [](Client& client) { client.post<StartLotteryPackage>(1, 2); },
        [](Client& client) { client.post<SurpassFriendsPackage>(1); },
        [](Client& client) { client.post<SyncEconomyPackage>(1); },
        [](Client& client) { client.post<SyncEconomySoapPackage>(1); },
        [](Client& client) { client.post<SyncSoapPackage>(1); },
        [](Client& client) { client.post<UnlockItemBoxPackage>(1, 2); },
        [](Client& client) { client.post<UnreaderMailsPackage>(1, 2, 3, 4); },
        [](Client& client) { client.post<UnreaderMessagePackage>(1, 2, 3); },
        [](Client& client) { client.post<UpdateCharacterSignaturePackage>(1, "aaa"); },
        [](Client& client) { client.post<UpgradePetPackage>(1, 2, 3); },
        [](Client& client) { client.post<UsePetPackage>(1, 2); },
        [](Client& client) { client.post<VerifyAddFriendsPackage>(1, 2, 3); },
    };
    // The index moves on before the entry runs, so a request that finished at once and came back
    // in here would find the next entry, not the same one. The first call sends entry 0 and leaves
    // 1; entry 70 leaves 71, and 71 < 71 ends the run. The index is not set back, so another run
    // needs a new client.
    if (m_next < testPackageFuncs.size())
        testPackageFuncs[m_next++](*this);
}
