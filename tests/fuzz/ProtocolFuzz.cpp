// Replies from the game server. The first byte picks the request that waits for the reply; the rest is the message as
// it comes off the socket, which the frame reader takes apart before that request decodes its payload. A frame must
// also come out of the writer as it went into the reader.
#include "FuzzSupport.h"
#include "korvlib/config/Settings.h"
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
#include "online/protocol/Frame.h"
#include "player/StageStatistics.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace WebSocketNS;

namespace {

using Maker = std::function<engine::Ref<PackageBase>()>;

// Two different ids, so a package that takes both the player and someone else gets distinguishable
// values. They go only into building requests. The fuzzed bytes never change them.
constexpr std::uint32_t kUid = 100011;
constexpr std::uint32_t kOther = 100012;

// Turns a package type and its constructor arguments into a factory that can be called again and
// again. The arguments are deduced with `auto`, so their exact types reach the constructor:
// `std::uint8_t{2}` stays one byte wide, and a plain `1` stays an int.
template <class Package>
Maker maker(auto... arguments) {
    // The capture is by value, because the makers outlive the call that builds them: a reference
    // to `items` would dangle once allPackages() returned. The lambda isn't mutable, so the
    // constructor sees the stored arguments as const, and one run cannot alter what the next run
    // passes.
    return [=] { return engine::makeRef<Package>(arguments...); };
}

// Every package that reads a reply, and those that ignore theirs.
std::vector<Maker> allPackages() {
    // Shared by the makers that need a list of numbers. Each of them keeps its own copy.
    const std::vector<std::uint16_t> items{1, 2};
    // The position in this list is what the first byte of an input selects. Inserting, removing or
    // moving an entry therefore changes which package a saved input reaches. A new package that
    // reads a reply must be added here by hand, or no input will ever reach its decoder.
    return {
        maker<NewPlayerPackage>(std::uint8_t{2}, "phone"),
        maker<PlayerInfoPackage>(kUid),
        maker<DailySignInGiftPackage>(kUid),
        maker<PlayerDetailInfoPackage>(kUid, kOther),
        maker<LoginPackage>(kUid, std::uint8_t{2}, "Android", "phone", "960x640", "wifi"),
        maker<ChangeNamePackage>(kUid, "name"),
        maker<WorldRankPackage>(kUid, std::uint32_t{5000}),
        maker<ActivityBannersPackage>(),
        maker<ActivityRechargeTypePackage>(),
        maker<ActivityItemDiscountPackage>(),
        maker<ActivityPetDiscountPackage>(),
        maker<RechargeResultPackage>(kUid),
        maker<AnnouncementPackage>(kUid),
        maker<ActivityExchangePackage>("code"),
        maker<ServerTimePackage>(),
        maker<AppOpenClosePackage>(kUid, std::uint32_t{1000}, std::uint32_t{2000}),
        maker<ErrorPackage>(),
        maker<AppStartPackage>(),
        maker<HeartTickPackage>(),
        maker<BuyItemPackage>(kUid, items),
        maker<BuyCoinPackage>(kUid, std::uint32_t{10}),
        maker<BuySoapPackage>(kUid, std::uint16_t{5}),
        maker<ResurgencePackage>(kUid, 1, 2, 3),
        maker<UnlockItemBoxPackage>(kUid, std::uint8_t{1}),
        maker<LuckyBagPackage>(kUid, true, 1),
        maker<IncreaseFriendsLimitPackage>(kUid),
        maker<SyncSoapPackage>(kUid),
        maker<SyncEconomyPackage>(kUid),
        maker<SyncEconomySoapPackage>(kUid),
        maker<AddFriendsPackage>(kUid, kOther),
        maker<VerifyAddFriendsPackage>(kUid, kOther, std::uint8_t{1}),
        maker<OneKeyVerifyAddFriendsPackage>(kUid, std::uint8_t{1}),
        maker<FriendRequestListPackage>(kUid, std::uint8_t{10}),
        maker<FriendRecommendListPackage>(kUid, std::uint8_t{10}),
        maker<GivingSoapPackage>(kUid, kOther),
        maker<SearchFriendPackage>(kUid, kOther),
        maker<AskForGiftPackage>(kUid, std::uint8_t{0}, std::vector<std::uint32_t>{kOther}),
        maker<SendFriendGiftPackage>(kUid, std::uint32_t{0}),
        maker<RecvFriendGiftPackage>(kUid, std::uint32_t{0}),
        maker<AskForGiftListPackage>(kUid, std::uint8_t{0}, std::uint8_t{1}),
        maker<InviteRewardPackage>(kUid, std::uint32_t{1234}),
        maker<DeleteFriendPackage>(kUid, kOther),
        maker<GetFriendsLimitPackage>(kUid),
        maker<FriendMessageStatisticalPackage>(kUid),
        maker<UnreaderMessagePackage>(kUid, std::uint8_t{1}, std::uint8_t{10}),
        maker<GameStartPackage>(kUid, std::uint8_t{1}, std::uint8_t{0}, items, items),
        maker<OpenChestPackage>(kUid, std::uint8_t{1}),
        maker<SurpassFriendsPackage>(kUid),
        maker<StageLogPackage>(kUid, std::vector<Utils::StageStatisticsData>{{1, {}, 30}}),
        maker<GameOverPackage>(kUid, std::uint32_t{1000}, std::uint8_t{0}, std::uint8_t{0}, std::uint32_t{1},
                               std::uint32_t{2}),
        maker<StageInfoPackage>(kUid),
        maker<StagesStatisticalPackage>(kUid),
        maker<MailsStatisticalPackage>(kUid),
        maker<MailsRewardsPackage>(kUid, std::uint32_t{1}, std::uint32_t{2}, std::uint8_t{0}),
        maker<OnekeyMailsRewardsPackage>(kUid),
        maker<UnreaderMailsPackage>(kUid, std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{10}),
        maker<MailDetailPackage>(kUid, std::uint32_t{1}, std::uint32_t{2}),
        maker<PetListPackage>(kUid),
        maker<BuyPetPackage>(kUid, std::uint16_t{1}),
        maker<UsePetPackage>(kUid, std::uint16_t{1}),
        maker<UpgradePetPackage>(kUid, std::uint16_t{1}, std::uint8_t{1}),
        maker<FeedPetPackage>(kUid, kOther, std::uint16_t{1}, std::uint16_t{2}, std::uint8_t{1}),
        maker<StartLotteryPackage>(kUid, std::uint16_t{1}),
        maker<LotteryPackage>(kUid),
        maker<QuitLotteryPackage>(kUid),
        maker<PetInfoPackage>(kUid, kOther, std::uint16_t{1}),
        maker<RankLastWeekPackage>(kUid),
        maker<UpdateCharacterSignaturePackage>(kUid, "hello"),
        maker<FriendsRankPackage>(kUid, std::uint8_t{1}, std::uint8_t{10}),
        maker<LeagueLastWeekPackage>(kUid),
        maker<LeagueListPackage>(kUid),
        maker<DailyTasksPackage>(kUid),
        maker<UnfinishedTasksPackage>(kUid),
        maker<CommonTasksPackage>(kUid),
        maker<MissionPackage>(kUid, MissionCounts{{1, 2}}),
        maker<CompleteTasksPackage>(kUid, Data::TaskItem{}),
        maker<TasksStatisticalPackage>(kUid),
    };
}

} // namespace

// An input that cannot be chosen for or parsed returns early and is no find. Past that point the
// run fails when the round trip differs, when decoding crashes, or when something logs an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUp();
    // Built on the first input, after setUp(), and kept for the life of the process. What is kept
    // are factories, not packages, so a package's fields cannot carry over from one input to the
    // next.
    static const std::vector<Maker> packages = allPackages();

    fuzz::Choice choice{};
    // An empty input has no byte to pick with. A single byte does pick a package, and then leaves
    // an empty message for the frame reader to judge.
    if (!fuzz::choose(data, size, packages.size(), choice))
        return 0;
    // The same mask serves the reader and the writer. With two different values the comparison
    // below would not be a round trip.
    const std::uint16_t mask = Korvlib::Settings::shared().frameMask;
    const std::optional<Frame> frame = Frame::parse(choice.rest, mask);
    if (!frame)
        return 0;
    // The frame is rebuilt from the three parsed fields alone. Anything the reader accepted but
    // did not keep in them, such as extra bytes at the end, is lost here and shows up as a
    // difference.
    const Bytes again = Frame{frame->dataId, frame->protocolId, frame->payload}.toBytes(mask);
    // The comparison covers length as well as content, so a result that is merely a prefix of the
    // input fails too.
    if (!std::ranges::equal(again, choice.rest))
        std::abort();
    // The frame's protocol id plays no part in the choice, so a payload shaped for one reply can
    // reach the decoder of another. The Ref keeps the package alive through both calls below, the
    // second of which hands out a raw pointer to it. Decoding comes first, so that whoever hears
    // the event finds the fields already filled.
    const engine::Ref<PackageBase> package = packages[choice.pick]();
    package->decodeResult(frame->payload);
    package->finishedEvent(package.get());
    // For libFuzzer, zero means that the input may be kept in the corpus if it reached new code.
    return 0;
}
