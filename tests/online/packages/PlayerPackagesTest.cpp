// The bytes of the account, app, economy, game and activity packages.

#include "online/packages/AccountPackages.h"
#include "online/packages/ActivityPackages.h"
#include "online/packages/AppPackages.h"
#include "online/packages/EconomyPackages.h"
#include "online/packages/GamePackages.h"
#include "online/packages/PackageRow.h"
#include "platform/java/DeviceHelper.h"
#include "player/ErrorList.h"
#include "player/GlobalData.h"
#include "player/StageStatistics.h"
#include "support_platform/ScriptedJava.h"

#include <gmock/gmock.h>

using namespace WebSocketNS;
using namespace test;

namespace {

using Ids = std::vector<std::uint16_t>;

TEST(Packages, Account) {
    // Reply values encode their position and width: the status stands at 10, the next field at 11,
    // and so on, with 100000 added for four bytes and 1000 for two. Swapped fields therefore
    // differ, and a field read too narrow loses its value, since 100011 does not fit in two bytes
    // nor 1014 in one.
    Row<NewPlayerPackage>(1000, 2_u8, "phone").sends(2_u8, "phone").reads(FIELDS(r.status, r.uid), 1_u8, 100011_u32);
    const ScriptedJava phone;
    using Device = Utils::DeviceHelper;
    // The expected texts come from DeviceHelper itself, so this row checks the order and encoding
    // of the device fields and not their contents.
    Row<PlayerInfoPackage>(1006, kUid)
        .sends(kUid, 2_u8, Device::getOSVersion(), Device::getDeviceId(), Device::getResolution(),
               Device::getConnectType())
        .reads(FIELDS(r.status, r.uid, r.uidKey, r.socialType, r.socialId, r.coin, r.diamond, r.counterA,
                      r.thisWeekHighestScore, r.counterB, r.unlockedItemBoxes, r.petId, r.petLevel, r.counterC,
                      r.counterD, r.soap, r.soapCountDown, r.leagueId, r.recharged, r.name, r.thirdText, r.avatar),
               1_u8, 100011_u32, 100012_u32, 13_u8, 100014_u32, 100015_u32, 100016_u32, 100017_u32, 100018_u32,
               100019_u32, 20_u8, 1021_u16, 22_u8, 100023_u32, 1024_u16, 1025_u16, 1026_u16, 27_u8, 28_u8, "name",
               "thirdText", "avatar");
    // The flag decides whether the list is read. With flag 2 the two statuses arrive; with flag 1
    // the list stays empty, although the payload {1, 1, 2, 5, 6} still holds a count of 2 and two
    // bytes.
    Row<DailySignInGiftPackage>(1007, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.flag, r.statuses.size(), r.statuses.at(0), r.statuses.at(1)), 1_u8, 2_u8, 2_u8, 13_u8,
               14_u8)
        .decodes({1, 1, 2, 5, 6}, FIELDS(r.flag, r.statuses.size()), 1, 0);
    Row<PlayerDetailInfoPackage>(1204, kUid, 9_u32)
        .sends(kUid, 9_u32)
        .reads(FIELDS(r.status, r.uid, r.id, r.highestScore, r.petId, r.petLevel, r.coinPercent, r.scorePercent,
                      r.leagueId, r.goldCount, r.silverCount, r.bronzeCount, r.isFriend, r.name, r.avatar),
               1_u8, 100011_u32, 100012_u32, 100013_u32, 1014_u16, 15_u8, 1016_u16, 1017_u16, 18_u8, 1019_u16, 1020_u16,
               1021_u16, 22_u8, "name", "avatar");
    // The uid is signed: FF FF FF FE decodes to -2, where an unsigned field would print
    // 4294967294. That payload also ends before rewardDiamond, which must not disturb the uid.
    Row<LoginPackage>(2101, kUid, 2_u8, "Android", "phone", "960x640", "wifi")
        .sends(kUid, 2_u8, "Android", "phone", "960x640", "wifi")
        .reads(FIELDS(r.status, r.uid, r.rewardDiamond), 1_u8, 100011_u32, 100012_u32)
        .decodes({1, 0xFF, 0xFF, 0xFF, 0xFE}, FIELDS(r.uid), -2);
    // Spelled out in raw bytes to pin the encoding independently of wire(): numbers go high byte
    // first, and a text is preceded by a two-byte length that counts UTF-8 bytes, here 6 for two
    // characters.
    Row<ChangeNamePackage>(2102, kUid, "小明")
        .sends(Bytes{1, 2, 3, 4, 0, 6, 0xE5, 0xB0, 0x8F, 0xE6, 0x98, 0x8E})
        .reads(FIELDS(r.status, r.name), 1_u8, "name");
    // The count alone sizes the list. In the short reply the count is 2 but only Ann's row is
    // complete, with 0xFFFFFFF7 read as the signed score -9. The single byte left over cannot form
    // a text length, so the second row stays blank and selectedRank is 0.
    Row<WorldRankPackage>(2104, kUid, 5000_u32)
        .sends(kUid, 5000_u32)
        .reads(FIELDS(r.status, r.count, r.ranks.at(0).name, r.ranks.at(0).score, r.ranks.at(1).name,
                      r.ranks.at(1).score, r.selectedRank),
               1_u8, 2_u8, "name", 100013_u32, "name", 100015_u32, 16_u8)
        .decodes(wire(1_u8, 2_u8, "Ann", 0xFFFFFFF7_u32, 1_u8),
                 FIELDS(r.ranks.size(), r.ranks.at(0).score, r.ranks.at(1).name, r.ranks.at(1).score, r.selectedRank),
                 2, -9, "", 0, 0);
}

// These rows check requests only. Replies of ServerTimePackage and AppOpenClosePackage do not
// follow the one-result pattern that the row's decoder demands, so the next two tests decode them
// by hand.
TEST(Packages, App) {
    Row<ServerTimePackage>(1003).sends();
    Row<AppOpenClosePackage>(1005, kUid, 1000_u32, 2000_u32).sends(kUid, 1000_u32, 2000_u32);
    Row<AppStartPackage>(1902).sends();
    Row<HeartTickPackage>(1903).sends();
}

TEST(Packages, ServerTimeNeedsFourBytes) {
    Korvlib::EventTarget listener;
    std::vector<unsigned> times;
    ServerTimePackage package;
    package.resultEvent.connect(&listener, [&](unsigned time) { times.push_back(time); });

    const Bytes reply{0, 1, 2, 3, 4, 5};
    // Tries lengths 0 to 4, because the bound is inclusive and 6 - 2 = 4. Only the four-byte
    // prefix raises an event; with the full reply below that makes two, and its last two bytes are
    // ignored. There is no status byte: 0, 1, 2, 3 is the time 0x00010203.
    for (auto end = reply.begin(); end <= reply.end() - 2; ++end)
        package.decodeResult(Bytes(reply.begin(), end));
    package.decodeResult(reply);
    EXPECT_THAT(times, testing::ElementsAre(0x010203, 0x010203));
}

TEST(Packages, AppOpenCloseSucceedsOnlyWithStatusOne) {
    Korvlib::EventTarget listener;
    Texts events;
    AppOpenClosePackage package(kUid, 1, 2);
    package.resultEvent.connect(&listener, [&](bool value) { events.push_back("result " + textOf(value)); });
    package.errorEvent.connect(
        &listener, [&](const ErrorData& error) { events.push_back("error " + textOf(error.code) + error.message); });

    // Success reports false, hence "result 0". The other three replies, the empty one included,
    // raise error code 2 with an empty message and no result event.
    for (const Bytes& reply : {Bytes{1}, Bytes{2}, Bytes{0}, Bytes{}})
        package.decodeResult(reply);
    EXPECT_EQ(events, texts("result 0", "error 2", "error 2", "error 2"));
}

TEST(Packages, ErrorReportCarriesTheOldest255AndAnyReplyClearsTheLog) {
    // Relies on the shared log being empty at this point: the request is then just a count of 0.
    Row<ErrorPackage>(1901).sends(0_u8);

    Data::ErrorList& log = Data::ErrorList::sharedErrorList();
    // The count is one byte, so 255 is the most it can state. Of the 300 entries pushed, those
    // with times 1 to 255 must be sent and 256 to 300 left out.
    Bytes expected{255};
    for (std::uint32_t time = 1; time <= 300; ++time) {
        log.push({time, 7, 8, "1.0", "phone", "wifi", "oops"});
        if (time <= 255)
            expected = wire(expected, time, 7_u32, 8_u16, "1.0", "phone", "wifi", "oops");
    }
    Row<ErrorPackage>(1901).sends(expected);

    // Clearing drops the entries beyond the first 255 too. It also leaves the shared log empty for
    // whatever test runs next.
    ErrorPackage().decodeResult({});
    EXPECT_TRUE(log.getList().empty());
}

TEST(Packages, Economy) {
    // The list goes out as a one-byte count and then two bytes per id; 300 would not survive as a
    // single byte.
    Row<BuyItemPackage>(1101, kUid, Ids{3, 4, 300})
        .sends(kUid, 3_u8, 3_u16, 4_u16, 300_u16)
        .reads(FIELDS(r.status, r.coin, r.diamond), 1_u8, 100011_u32, 100012_u32);
    Row<BuyCoinPackage>(1102, kUid, 60_u32)
        .sends(kUid, 60_u32)
        .reads(FIELDS(r.status, r.coin, r.diamond), 1_u8, 100011_u32, 100012_u32);
    // The outer status is not copied into the nested structures: both inner statuses stay 0 even
    // when the reply starts with 1.
    Row<BuySoapPackage>(1103, kUid, 5_u16)
        .sends(kUid, 5_u16)
        .reads(FIELDS(r.status, r.economy.coin, r.economy.diamond, r.soap.soap, r.soap.soapCountDown), 1_u8, 100011_u32,
               100012_u32, 1013_u16, 1014_u16)
        .keeps(FIELDS(r.economy.status, r.soap.status), 0, 0);
    // Arguments are wider than their wire fields and keep only the low byte: 259 is 0x103 and goes
    // out as 3, and -1 goes out as 255.
    Row<ResurgencePackage>(1104, kUid, 2, 259, -1)
        .sends(kUid, 2_u8, 3_u8, 255_u8)
        .reads(FIELDS(r.status, r.coin, r.diamond), 1_u8, 100011_u32, 100012_u32);
    Row<UnlockItemBoxPackage>(1105, kUid, 3_u8)
        .sends(kUid, 3_u8)
        .reads(FIELDS(r.status, r.economy.coin, r.economy.diamond), 1_u8, 100011_u32, 100012_u32)
        .keeps(FIELDS(r.boxNumber), 3);
    // The flag is sent as 1, and 261 (0x105) shrinks to its low byte 5. useFree is not in the
    // reply; it is carried over from the request.
    Row<LuckyBagPackage>(1106, kUid, true, 261)
        .sends(kUid, 1_u8, 5_u8)
        .reads(FIELDS(r.status, r.itemId, r.economy.coin, r.economy.diamond), 1_u8, 11_u8, 100012_u32, 100013_u32)
        .keeps(FIELDS(r.useFree), 1);
    Row<IncreaseFriendsLimitPackage>(1107, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.economy.coin, r.economy.diamond, r.friendsLimit), 1_u8, 100011_u32, 100012_u32,
               1013_u16);
    Row<SyncSoapPackage>(1203, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.soap, r.soapCountDown), 1_u8, 1011_u16, 1012_u16);
    Row<SyncEconomyPackage>(1209, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.coin, r.diamond), 1_u8, 100011_u32, 100012_u32);
    Row<SyncEconomySoapPackage>(1210, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.economy.coin, r.economy.diamond, r.soap.soap, r.soap.soapCountDown), 1_u8, 100011_u32,
               100012_u32, 1013_u16, 1014_u16);
}

TEST(Packages, Game) {
    // The two lists are sent in the reverse of their argument order: first the count 2 with 20 and
    // 21, then the count 1 with 1. An empty reply gives status 255, which keeps it distinct from a
    // refusal with 0.
    Row<GameStartPackage>(1201, kUid, 4_u8, 6_u8, Ids{1}, Ids{20, 21})
        .sends(kUid, 4_u8, 6_u8, 2_u8, 20_u16, 21_u16, 1_u8, 1_u16)
        .reads(FIELDS(r.status, r.economy.coin, r.economy.diamond, r.soap.soap, r.soap.soapCountDown), 1_u8, 100011_u32,
               100012_u32, 1013_u16, 1014_u16)
        .decodes({}, FIELDS(r.status), 255);
    // A gift takes five bytes: a one-byte type, then a two-byte id and a two-byte count.
    Row<OpenChestPackage>(1206, kUid, 2_u8)
        .sends(kUid, 2_u8)
        .reads(FIELDS(r.status, r.gifts.size(), r.gifts.at(0).type, r.gifts.at(0).id, r.gifts.at(0).count), 1_u8, 1_u8,
               3_u8, 1013_u16, 1014_u16)
        .keeps(FIELDS(r.chest), 2);
    Row<SurpassFriendsPackage>(1207, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.friends.size(), r.friends.at(0).uid, r.friends.at(0).bestScore,
                      r.friends.at(0).extraNumber, r.friends.at(0).name, r.friends.at(0).avatarUrl),
               1_u8, 1_u8, 100012_u32, 100013_u32, 1014_u16, "name", "avatarUrl");
    // Each stage is sent as its number, its last member, and then the counted item ids, so the
    // order differs from the structure's. Numbers are cut to their wire width: 260 becomes 4 in
    // one byte and 65540 (0x10004) becomes 4 in two. A stage without items still sends its count
    // of 0.
    const std::vector<Utils::StageStatisticsData> log{{260, {_item_id{3}, _item_id{5}}, 65'540}, {1, {}, 90}};
    Row<StageLogPackage>(1208, kUid, log).sends(kUid, 2_u8, 4_u8, 4_u16, 2_u8, 3_u16, 5_u16, 1_u8, 90_u16, 0_u8);
    // The fourth argument after the uid moves ahead of the second and third, and narrows: 0x107 is
    // sent as the byte 7, then 3 and 1. The last one, 0x10008, goes out as the two-byte 8.
    Row<GameOverPackage>(1212, kUid, 9000_u32, 3_u8, 1_u8, 0x107_u32, 0x10008_u32)
        .sends(kUid, 9000_u32, 7_u8, 3_u8, 1_u8, 8_u16)
        .reads(FIELDS(r.status, r.flag, r.scorePart1, r.coinPart1, r.extraValue, r.scoreAddition, r.coinAddition,
                      r.coinPart2, r.scorePart2, r.coinPart3, r.rank, r.tailA, r.tailB, r.overtakes.size(),
                      r.overtakes.at(0).uid, r.overtakes.at(0).rank, r.overtakes.at(0).score, r.overtakes.at(0).name,
                      r.overtakes.at(0).avatar),
               1_u8, 11_u8, 100012_u32, 100013_u32, 1014_u16, 100015_u32, 100016_u32, 100017_u32, 100018_u32,
               100019_u32, 1020_u16, 100021_u32, 100022_u32, 1_u8, 100024_u32, 1025_u16, 100026_u32, "name", "avatar");
    // Each list has its own count byte, and valueB sits between the two lists.
    Row<StageInfoPackage>(1213, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.valueA, r.listA.size(), r.listA.at(0), r.listA.at(1), r.valueB, r.listB.size(),
                      r.listB.at(0)),
               1_u8, 11_u8, 2_u8, 13_u8, 14_u8, 15_u8, 1_u8, 17_u8);
    Row<StagePassData>(1215, kUid, 0x10003).sends(kUid, 3_u8);
    // The result is a plain bool. It is true for status 1 followed by a nonzero byte; a zero byte,
    // a missing byte or status 0 gives false.
    Row<StagesStatisticalPackage>(1216, kUid)
        .sends(kUid)
        .decodes({1, 5}, FIELDS(r), true)
        .decodes({1, 0}, FIELDS(r), false)
        .decodes({1}, FIELDS(r), false)
        .decodes({0, 5}, FIELDS(r), false);
}

TEST(Packages, Activity) {
    // Must come before the rows: ActivityRechargeTypePackage and ActivityExchangePackage get no
    // uid argument, yet their requests have to carry this one.
    Data::GlobalData::sharedGlobalData().setUid(kUid);
    Row<ActivityBannersPackage>(2001).sends().reads(
        FIELDS(r.status, r.banners.size(), r.banners.at(0).imageUrl, r.banners.at(0).linkUrl), 1_u8, 1_u8, "imageUrl",
        "linkUrl");
    // The reply has no status byte, so its first byte is the result itself, and an empty reply
    // yields 0.
    Row<ActivityRechargeTypePackage>(2004).sends(kUid).decodes({2}, FIELDS(r), 2).decodes({}, FIELDS(r), 0);
    // The discount falls back to 10 when the status is 0 or the value is missing. A received 25
    // also comes out as 10, while 8 is kept.
    Row<ActivityItemDiscountPackage>(2006)
        .sends()
        .decodes({1, 8}, FIELDS(r), 8)
        .decodes({1, 25}, FIELDS(r), 10)
        .decodes({1}, FIELDS(r), 10)
        .decodes({0, 8}, FIELDS(r), 10);
    // Same fallback to 10 as for items, but here 25 passes through unchanged.
    Row<ActivityPetDiscountPackage>(2007)
        .sends()
        .decodes({1, 25}, FIELDS(r), 25)
        .decodes({1}, FIELDS(r), 10)
        .decodes({0, 8}, FIELDS(r), 10);
    Row<RechargeResultPackage>(2008, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.diamond, r.rewardDiamond), 1_u8, 100011_u32, 100012_u32);
    // The second byte decides whether the rest counts: with 2 the time and texts are filled, with
    // 0 the title stays empty although the same bytes follow.
    Row<AnnouncementPackage>(2009, kUid)
        .sends(kUid)
        .decodes(wire(1_u8, 2_u8, 7_u32, 8_u32, "a", "b"), FIELDS(r.status, r.value, r.publishTime, r.title, r.content),
                 1, 7, 8, "a", "b")
        .decodes(wire(1_u8, 0_u8, 7_u32, 8_u32, "a", "b"), FIELDS(r.status, r.value, r.title), 1, 0, "");
    Row<ActivityExchangePackage>(2010, "BATH").sends(kUid, "BATH").decodes({3}, FIELDS(r), 3).decodes({}, FIELDS(r), 0);
}

} // namespace
