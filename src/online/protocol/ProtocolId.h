// The types of request, as the server numbers them. Each hundred is a family.
#pragma once

#include <cstdint>

namespace WebSocketNS {

// The values go over the wire as they stand, in 16 bits, so a changed number is a different
// request to the server. Frame::parse() casts whatever number arrives, so a value may match none
// of these names, and a switch needs a default. ProtocolId{} is 0, which is not listed either.
enum class ProtocolId : std::uint16_t {
    // The families have gaps, such as 1001 and 1002 here, so each entry carries its own number;
    // one left to count on from its neighbour would shift when an entry is put in between.
    NewPlayer = 1000,
    ServerTime = 1003,
    AppOpenClose = 1005,
    PlayerInfo = 1006,
    DailySignInGift = 1007,

    BuyItem = 1101,
    BuyCoin = 1102,
    BuySoap = 1103,
    Resurgence = 1104,
    UnlockItemBox = 1105,
    LuckyBag = 1106,
    IncreaseFriendsLimit = 1107,

    GameStart = 1201,
    SyncSoap = 1203,
    PlayerDetailInfo = 1204,
    OpenChest = 1206,
    SurpassFriends = 1207,
    StageLog = 1208,
    SyncEconomy = 1209,
    SyncEconomySoap = 1210,
    GameOver = 1212,
    StageInfo = 1213,
    StagePassData = 1215,
    StagesStatistical = 1216,

    AddFriends = 1301,
    VerifyAddFriends = 1302,
    OneKeyVerifyAddFriends = 1303,
    FriendRequestList = 1304,
    FriendRecommendList = 1305,
    GivingSoap = 1306,
    SearchFriend = 1308,
    AskForGift = 1309,
    SendFriendGift = 1310,
    RecvFriendGift = 1311,
    AskForGiftList = 1312,
    InviteReward = 1313,
    DeleteFriend = 1314,
    GetFriendsLimit = 1316,
    FriendMessageStatistical = 1317,
    UnreaderMessage = 1318,

    MailsStatistical = 1401,
    MailsRewards = 1403,
    OnekeyMailsRewards = 1404,
    UnreaderMails = 1408,
    MailDetail = 1409,

    RankLastWeek = 1501,
    UpdateCharacterSignature = 1503,
    FriendsRank = 1504,

    DailyTasks = 1601,
    CommonTasks = 1602,
    Mission = 1603,
    CompleteTasks = 1604,
    TasksStatistical = 1605,

    PetList = 1701,
    BuyPet = 1702,
    UsePet = 1703,
    UpgradePet = 1704,
    FeedPet = 1706,
    StartLottery = 1707,
    Lottery = 1709,
    QuitLottery = 1710,
    PetInfo = 1711,

    LeagueLastWeek = 1802,
    LeagueList = 1803,

    Error = 1901,
    AppStart = 1902,
    HeartTick = 1903,

    ActivityBanners = 2001,
    ActivityRechargeType = 2004,
    ActivityItemDiscount = 2006,
    ActivityPetDiscount = 2007,
    RechargeResult = 2008,
    Announcement = 2009,
    ActivityExchange = 2010,

    // The family is the number divided by 100 without the remainder: 2104 gives 21.
    Login = 2101,
    ChangeName = 2102,
    WorldRank = 2104,
};

} // namespace WebSocketNS
