// The bytes of the friend, mail, rank, league, task and pet packages.

#include "online/packages/FriendPackages.h"
#include "online/packages/MailPackages.h"
#include "online/packages/PackageRow.h"
#include "online/packages/PetPackages.h"
#include "online/packages/RankPackages.h"
#include "online/packages/TaskPackages.h"

#include <gmock/gmock.h>

using namespace WebSocketNS;
using namespace test;

namespace {

using Uids = std::vector<std::uint32_t>;

// The friend replies often carry little more than a status, so the keeps() checks matter: handlers
// learn which friend, page or message was meant from values the package copied out of its own
// request.
TEST(Packages, Friends) {
    // Shares the uid and accept fields with the verify packages below; a plain request reports
    // accept as false.
    Row<AddFriendsPackage>(1301, kUid, 9_u32)
        .sends(kUid, 9_u32)
        .reads(FIELDS(r.status), 1_u8)
        .keeps(FIELDS(r.uid, r.accept), 9, false);
    Row<VerifyAddFriendsPackage>(1302, kUid, 9_u32, 1_u8)
        .sends(kUid, 9_u32, 1_u8)
        .reads(FIELDS(r.status), 1_u8)
        .keeps(FIELDS(r.uid, r.accept), 9, true);
    Row<VerifyAddFriendsPackage>(1302, kUid, 9_u32, 3_u8).sends(kUid, 9_u32, 3_u8);
    // The answer byte determines accept: 0 gives false here, while 1 gives true in the row above.
    Row<VerifyAddFriendsPackage>(1302, kUid, 9_u32, 0_u8).keeps(FIELDS(r.accept), false);
    // Addresses no single friend, so the uid is reported as 0. The byte 2 counts as accepting.
    Row<OneKeyVerifyAddFriendsPackage>(1303, kUid, 2_u8)
        .sends(kUid, 2_u8)
        .reads(FIELDS(r.status), 1_u8)
        .keeps(FIELDS(r.uid, r.accept), 0, true);
    Row<FriendRequestListPackage>(1304, kUid, 50_u8)
        .sends(kUid, 50_u8)
        .reads(FIELDS(r.status, r.friends.size(), r.friends.at(0).uid, r.friends.at(0).name, r.friends.at(0).avatarUrl),
               1_u8, 1_u8, 100012_u32, "name", "avatarUrl");
    // The count sizes the list before any entry is read, so {1, 3} gives three blank friends. Code
    // that uses the list cannot take its size as proof that the entries arrived.
    Row<FriendRecommendListPackage>(1305, kUid, 50_u8)
        .sends(kUid, 50_u8)
        .reads(FIELDS(r.status, r.friends.size(), r.friends.at(0).uid, r.friends.at(0).uidKey,
                      r.friends.at(0).bestScore, r.friends.at(0).name, r.friends.at(0).avatarUrl),
               1_u8, 1_u8, 100012_u32, 100013_u32, 100014_u32, "name", "avatarUrl")
        .decodes({1, 3}, FIELDS(r.friends.size()), 3);
    Row<GivingSoapPackage>(1306, kUid, 9_u32)
        .sends(kUid, 9_u32)
        .reads(FIELDS(r.status, r.value), 1_u8, 1011_u16)
        .keeps(FIELDS(r.friendUid), 9);
    Row<SearchFriendPackage>(1308, kUid, 777_u32)
        .sends(kUid, 777_u32)
        .reads(FIELDS(r.status, r.uid, r.uidKey, r.bestScore, r.name, r.avatarUrl), 1_u8, 100011_u32, 100012_u32,
               100013_u32, "name", "avatarUrl");
    // The number of uids is sent in one byte ahead of them, and the same number comes back as
    // count, because the reply itself holds only a status.
    Row<AskForGiftPackage>(1309, kUid, 1_u8, Uids{9, 8})
        .sends(kUid, 1_u8, 2_u8, 9_u32, 8_u32)
        .reads(FIELDS(r.status), 1_u8)
        .keeps(FIELDS(r.kind, r.count), 1, 2);
    Row<SendFriendGiftPackage>(1310, kUid, 44_u32)
        .sends(kUid, 44_u32)
        .reads(FIELDS(r.status), 1_u8)
        .keeps(FIELDS(r.messageId), 44);
    // The gift list is a count byte followed by type, id and count for each gift, the same layout
    // that the invite and mail rewards use.
    Row<RecvFriendGiftPackage>(1311, kUid, 44_u32)
        .sends(kUid, 44_u32)
        .reads(FIELDS(r.status, r.gifts.size(), r.gifts.at(0).type, r.gifts.at(0).id, r.gifts.at(0).count), 1_u8, 1_u8,
               3_u8, 1013_u16, 1014_u16)
        .keeps(FIELDS(r.messageId), 44);
    // The final 30 is not an argument: the package adds it to the request on its own. The page
    // reported is the second argument after the uid, here 2.
    Row<AskForGiftListPackage>(1312, kUid, 1_u8, 2_u8)
        .sends(kUid, 1_u8, 2_u8, 30_u8)
        .reads(FIELDS(r.status, r.labelCount, r.maxCount, r.friends.size(), r.friends.at(0).uid, r.friends.at(0).state,
                      r.friends.at(0).name, r.friends.at(0).avatarUrl),
               1_u8, 11_u8, 12_u8, 1_u8, 100014_u32, 15_u8, "name", "avatarUrl")
        .keeps(FIELDS(r.page), 2);
    Row<InviteRewardPackage>(1313, kUid, 777_u32)
        .sends(kUid, 777_u32)
        .reads(FIELDS(r.status, r.gifts.size(), r.gifts.at(0).type, r.gifts.at(0).id, r.gifts.at(0).count), 1_u8, 1_u8,
               3_u8, 1013_u16, 1014_u16);
    Row<DeleteFriendPackage>(1314, kUid, 9_u32)
        .sends(kUid, 9_u32)
        .reads(FIELDS(r.status), 1_u8)
        .keeps(FIELDS(r.uid), 9);
    // Status 0 does not stop the decoding here: all four values are still filled. That is why the
    // row uses decodes(), since reads() would demand that a refused reply drops its fields. A
    // reply with only a status leaves value1 at 0.
    Row<GetFriendsLimitPackage>(1316, kUid)
        .sends(kUid)
        .decodes(wire(0_u8, 11_u16, 12_u16, 13_u16, 14_u16), FIELDS(r.status, r.value1, r.value2, r.value3, r.value4),
                 0, 11, 12, 13, 14)
        .decodes({1}, FIELDS(r.status, r.value1), 1, 0);
    Row<FriendMessageStatisticalPackage>(1317, kUid).sends(kUid).reads(FIELDS(r.status, r.unreadCount), 1_u8, 1011_u16);
    // The page does not travel in the reply, so it is taken from the request, where it precedes
    // the 20.
    Row<UnreaderMessagePackage>(1318, kUid, 2_u8, 20_u8)
        .sends(kUid, 2_u8, 20_u8)
        .reads(FIELDS(r.status, r.messages.size(), r.messages.at(0).messageId, r.messages.at(0).direction,
                      r.messages.at(0).kind, r.messages.at(0).time, r.messages.at(0).friendUid,
                      r.messages.at(0).friendName, r.messages.at(0).friendAvatarUrl),
               1_u8, 1_u8, 100012_u32, 13_u8, 14_u8, 100015_u32, 100016_u32, "friendName", "friendAvatarUrl")
        .keeps(FIELDS(r.page), 2);
}

TEST(Packages, Mail) {
    Row<MailsStatisticalPackage>(1401, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.unreadCount1, r.unreadCount2), 1_u8, 1011_u16, 1012_u16);
    // The last argument stays on the client: the request ends after the two ids, but the result
    // still reports kind 3.
    Row<MailsRewardsPackage>(1403, kUid, 5_u32, 6_u32, 3_u8)
        .sends(kUid, 5_u32, 6_u32)
        .reads(FIELDS(r.status, r.gifts.size(), r.gifts.at(0).type, r.gifts.at(0).id, r.gifts.at(0).count), 1_u8, 1_u8,
               3_u8, 1013_u16, 1014_u16)
        .keeps(FIELDS(r.mailId, r.subId, r.kind), 5, 6, 3);
    // Same reply as the single-mail package, but no mail was named, so both ids and the kind are
    // 0.
    Row<OnekeyMailsRewardsPackage>(1404, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.gifts.size(), r.gifts.at(0).type, r.gifts.at(0).id, r.gifts.at(0).count), 1_u8, 1_u8,
               3_u8, 1013_u16, 1014_u16)
        .keeps(FIELDS(r.mailId, r.subId, r.kind), 0, 0, 0);
    // The request order differs from the argument order: 2, 3, 20 is sent as 3, 20, 2. The page is
    // therefore the second argument after the uid, and keeps() expects 3.
    Row<UnreaderMailsPackage>(1408, kUid, 2_u8, 3_u8, 20_u8)
        .sends(kUid, 3_u8, 20_u8, 2_u8)
        .reads(FIELDS(r.status, r.mails.size(), r.mails.at(0).mailId, r.mails.at(0).subId, r.mails.at(0).type,
                      r.mails.at(0).time, r.mails.at(0).petId, r.mails.at(0).title, r.mails.at(0).content),
               1_u8, 1_u8, 100012_u32, 100013_u32, 14_u8, 100015_u32, 1016_u16, "title", "content")
        .keeps(FIELDS(r.page), 3);
    // Both ids come from the request. The reply sends the two-byte petId before the four-byte
    // time, and its gift list follows the content.
    Row<MailDetailPackage>(1409, kUid, 5_u32, 6_u32)
        .sends(kUid, 5_u32, 6_u32)
        .reads(FIELDS(r.status, r.type, r.petId, r.time, r.content, r.gifts.size(), r.gifts.at(0).type,
                      r.gifts.at(0).id, r.gifts.at(0).count),
               1_u8, 11_u8, 1012_u16, 100013_u32, "content", 1_u8, 3_u8, 1017_u16, 1018_u16)
        .keeps(FIELDS(r.mailId, r.subId), 5, 6);
}

TEST(Packages, RanksAndLeague) {
    // Each number matches the digit in its field's name: 5 belongs to value5, 1 to value1, 7 to
    // value7. The order of the arguments is thus the wire order of the fields.
    const Bytes row = wire(5_u16, 1_u32, 7_u32, 3_u16, 4_u8, "a", "b");
    // After the list comes a byte that tells whether an own row is read. In both decodes()
    // payloads the list count is 0: with 0 next, the row fills r.own; with 1, the same bytes are
    // ignored and r.own stays blank.
    Row<RankLastWeekPackage>(1501, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.ranks.size(), r.ranks.at(0).value5, r.ranks.at(0).value1, r.ranks.at(0).value7,
                      r.ranks.at(0).value3, r.ranks.at(0).value4, r.ranks.at(0).text1, r.ranks.at(0).text2),
               1_u8, 1_u8, 1012_u16, 100013_u32, 100014_u32, 1015_u16, 16_u8, "text1", "text2")
        .decodes(wire(1_u8, 0_u8, 0_u8, row), FIELDS(r.own.value5, r.own.value1, r.own.value7, r.own.text2), 5, 1, 7,
                 "b")
        .decodes(wire(1_u8, 0_u8, 1_u8, row), FIELDS(r.own.value5, r.own.text2), 0, "");
    Row<UpdateCharacterSignaturePackage>(1503, kUid, "hello")
        .sends(kUid, "hello")
        .reads(FIELDS(r.status), 1_u8)
        .keeps(FIELDS(r.signature), "hello");
    // The own row follows the list directly, with no byte to announce it, and is shorter than a
    // list row: value1 and value2 are absent from it. The page is reported only on status 1 and is
    // 0 after a refusal, so it cannot be checked with keeps(), which expects one answer for every
    // status.
    Row<FriendsRankPackage>(1504, kUid, 2_u8, 30_u8)
        .sends(kUid, 2_u8, 30_u8)
        .reads(FIELDS(r.status, r.extraValue, r.ranks.size(), r.ranks.at(0).value5, r.ranks.at(0).value1,
                      r.ranks.at(0).value6, r.ranks.at(0).value2, r.ranks.at(0).value3, r.ranks.at(0).value4,
                      r.ranks.at(0).text1, r.ranks.at(0).text2, r.ranks.at(0).text3, r.own.value5, r.own.value6,
                      r.own.value3, r.own.value4, r.own.text1, r.own.text2, r.own.text3),
               1_u8, 100011_u32, 1_u8, 1013_u16, 100014_u32, 100015_u32, 1016_u16, 1017_u16, 18_u8, "text1", "text2",
               "text3", 1022_u16, 100023_u32, 1024_u16, 25_u8, "text1", "text2", "text3")
        .decodes({1}, FIELDS(r.page), 2)
        .decodes({0}, FIELDS(r.page), 0);
    Row<LeagueLastWeekPackage>(1802, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.changed, r.changeKind, r.newLeagueId, r.oldLeagueId, r.value), 1_u8, 11_u8, 12_u8,
               13_u8, 14_u8, 15_u8);
    // The player's own entry comes first and has a different layout from the rows after it:
    // position and score precede the texts, as in a row, but there is no uid. The count byte
    // stands between the own entry and the rows.
    Row<LeagueListPackage>(1803, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.countDown, r.leagueId, r.displayType, r.position, r.score, r.name, r.avatarUrl,
                      r.petId, r.petLevel, r.ranks.size(), r.ranks.at(0).uid, r.ranks.at(0).rank, r.ranks.at(0).score,
                      r.ranks.at(0).name, r.ranks.at(0).avatarUrl, r.ranks.at(0).petId, r.ranks.at(0).petLevel),
               1_u8, 100011_u32, 12_u8, 13_u8, 14_u8, 100015_u32, "name", "avatarUrl", 1018_u16, 19_u8, 1_u8,
               100021_u32, 22_u8, 100023_u32, "name", "avatarUrl", 1026_u16, 27_u8);
}

TEST(Packages, Tasks) {
    // Pins the whole layout of a task, ending with its five-byte reward. The two rows below reuse
    // the list format and check it only as far as the first taskId.
    Row<DailyTasksPackage>(1601, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.tasks.size(), r.tasks.at(0).taskId, r.tasks.at(0).kind, r.tasks.at(0).progress,
                      r.tasks.at(0).target, r.tasks.at(0).text, r.tasks.at(0).reward.type, r.tasks.at(0).reward.id,
                      r.tasks.at(0).reward.count),
               1_u8, 1_u8, 1012_u16, 13_u8, 100014_u32, 100015_u32, "text", 4_u8, 1018_u16, 1019_u16);
    // Uses the same protocol id and request as DailyTasksPackage. The reply stops inside the first
    // task, which must still be listed with the taskId that did arrive.
    Row<UnfinishedTasksPackage>(1601, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.tasks.size(), r.tasks.at(0).taskId), 1_u8, 1_u8, 1012_u16);
    Row<CommonTasksPackage>(1602, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.tasks.size(), r.tasks.at(0).taskId), 1_u8, 1_u8, 1012_u16);
    // Entries are sent in ascending key order, whatever the order they were written in: 0x0200
    // goes before 0x6601. After the count byte, each takes three bytes, a two-byte key and a
    // one-byte count, so 0x6601 with 2 becomes 66 01 02.
    Row<MissionPackage>(1603, kUid, MissionCounts{{0x6601, 2}, {0x0200, 1}})
        .sends(kUid, Bytes{2, 0x02, 0x00, 0x01, 0x66, 0x01, 0x02});
    // Only the kind and the id of the task are sent. The text is kept for the result, so a handler
    // can show it without looking the task up again. Status 2 marks the reward as taken and status
    // 0 does not.
    Row<CompleteTasksPackage>(1604, kUid, Data::TaskItem{.kind = 2, .taskId = 300, .text = "wash"})
        .sends(kUid, 2_u8, 300_u16)
        .keeps(FIELDS(r.taskId, r.text), 300, "wash")
        .decodes({2}, FIELDS(r.rewardTaken), true)
        .decodes({0}, FIELDS(r.rewardTaken), false);
    // Gives a bare bool that needs both status 1 and a nonzero byte after it; a missing byte
    // counts as zero.
    Row<TasksStatisticalPackage>(1605, kUid)
        .sends(kUid)
        .decodes({1, 5}, FIELDS(r), true)
        .decodes({1}, FIELDS(r), false)
        .decodes({0, 5}, FIELDS(r), false);
}

TEST(Packages, RefusedMissionReportHandsItsCountsBack) {
    const MissionCounts counts{{0x0200, 1}};
    Korvlib::EventTarget listener;
    Texts events;
    MissionPackage package(kUid, counts);
    package.resultEvent.connect(&listener, [&](bool value) { events.push_back("result " + textOf(value)); });
    package.failedEvent.connect(&listener, [&](const MissionCounts& unsent) {
        // Compared inside the handler, while the list of events below proves that the handler ran
        // for each refusal.
        EXPECT_EQ(unsent, counts);
        events.emplace_back("failed");
    });

    // One package takes all three replies, so the counts must survive earlier ones. Status 2
    // raises the result with true, whereas 0 and an empty reply raise only failedEvent; a caller
    // that dropped the counts there would lose them.
    for (const Bytes& reply : {Bytes{2}, Bytes{0}, Bytes{}})
        package.decodeResult(reply);
    EXPECT_EQ(events, texts("result 1", "failed", "failed"));
}

TEST(Packages, Pets) {
    // The listed mark is not on the wire. It is 1 even for {1, 1}, where the count promises a pet
    // but none of its bytes follow.
    Row<PetListPackage>(1701, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.pets.size(), r.pets.at(0).petId, r.pets.at(0).level, r.pets.at(0).listValue), 1_u8,
               1_u8, 1012_u16, 13_u8, 14_u8)
        .decodes({1, 1}, FIELDS(r.pets.at(0).listed), 1);
    Row<BuyPetPackage>(1702, kUid, 3_u16)
        .sends(kUid, 3_u16)
        .reads(FIELDS(r.status, r.economy.coin, r.economy.diamond), 1_u8, 100011_u32, 100012_u32)
        .keeps(FIELDS(r.petId), 3);
    // Unlike BuyPetPackage, the petId reported here is the one in the reply, 1011, and not the 3
    // that was requested.
    Row<UsePetPackage>(1703, kUid, 3_u16)
        .sends(kUid, 3_u16)
        .reads(FIELDS(r.status, r.petId, r.value), 1_u8, 1011_u16, 12_u8);
    // The status and 31 zero bytes that stand before the effects: 4 for value and the two levels,
    // 10 for five times, 5 for five percents and 12 for the six two-byte numbers after them. If a
    // field is added or resized, this length must follow.
    const Bytes upToTheEffects = wire(1_u8, Bytes(31, 0));
    // The last argument decides upgraded, which the reply does not carry: 3 gives false, and 1 in
    // the next row gives true.
    Row<UpgradePetPackage>(1704, kUid, 3_u16, 3_u8).sends(kUid, 3_u16, 3_u8).keeps(FIELDS(r.upgraded), false);
    // The effects form a counted list after the fixed part. With count 7 the bytes 1 to 7 put 1 in
    // effects[0] and 5 in effects[4]. With count 1 only the 4 is taken; the 9 behind it is ignored
    // and effects[1] stays 0. Note that nextPlus2 arrives before nextPlus1.
    Row<UpgradePetPackage>(1704, kUid, 3_u16, 1_u8)
        .sends(kUid, 3_u16, 1_u8)
        .keeps(FIELDS(r.upgraded), true)
        .reads(FIELDS(r.status, r.value, r.level, r.maxLevel, r.times.at(0), r.times.at(1), r.times.at(2),
                      r.times.at(3), r.times.at(4), r.percents.at(0), r.percents.at(1), r.percents.at(2),
                      r.percents.at(3), r.percents.at(4), r.coinPlus, r.scorePlus, r.diamondCost, r.coinCost,
                      r.nextPlus2, r.nextPlus1),
               1_u8, 1011_u16, 12_u8, 13_u8, 1014_u16, 1015_u16, 1016_u16, 1017_u16, 1018_u16, 19_u8, 20_u8, 21_u8,
               22_u8, 23_u8, 1024_u16, 1025_u16, 1026_u16, 1027_u16, 1028_u16, 1029_u16)
        .decodes(wire(upToTheEffects, Bytes{7, 1, 2, 3, 4, 5, 6, 7}), FIELDS(r.effects[0], r.effects[4]), 1, 5)
        .decodes(wire(upToTheEffects, Bytes{1, 4, 9}), FIELDS(r.effects[0], r.effects[1]), 4, 0);
    Row<FeedPetPackage>(1706, kUid, 9_u32, 3_u16, 31_u16, 5_u8).sends(kUid, 9_u32, 3_u16, 31_u16, 5_u8);
    // Raw bytes fix the widths: the pet id 3 and the food id 31 take two bytes each, and the last
    // argument takes one.
    Row<FeedPetPackage>(1706, kUid, 9_u32, 3_u16, 31_u16, 1_u8)
        .sends(kUid, 9_u32, Bytes{0x00, 0x03, 0x00, 0x1F, 0x01})
        .reads(FIELDS(r.status, r.love, r.loveMax, r.countDown), 1_u8, 1011_u16, 1012_u16, 100013_u32)
        .keeps(FIELDS(r.ownerUid, r.petId, r.foodId), 9, 3, 31);
    // The three costs are a fixed group without a count, while the prizes have one. Each prize is
    // a position byte followed by a five-byte gift.
    Row<StartLotteryPackage>(1707, kUid, 3_u16)
        .sends(kUid, 3_u16)
        .reads(FIELDS(r.status, r.costs.at(0), r.costs.at(1), r.costs.at(2), r.prizes.size(), r.prizes.at(0).position,
                      r.prizes.at(0).gift.type, r.prizes.at(0).gift.id, r.prizes.at(0).gift.count),
               1_u8, 11_u8, 12_u8, 13_u8, 1_u8, 15_u8, 2_u8, 1017_u16, 1018_u16);
    Row<LotteryPackage>(1709, kUid)
        .sends(kUid)
        .reads(FIELDS(r.status, r.prizePosition, r.economy.coin, r.economy.diamond, r.soap.soap, r.soap.soapCountDown),
               1_u8, 11_u8, 100012_u32, 100013_u32, 1014_u16, 1015_u16);
    Row<QuitLotteryPackage>(1710, kUid).sends(kUid).reads(FIELDS(r.status), 1_u8);
    // The reply does not say whose pet it describes, so the owner and pet ids are copied from the
    // request. Here level comes before love, a field that the FeedPetPackage reply does not have.
    Row<PetInfoPackage>(1711, kUid, 9_u32, 3_u16)
        .sends(kUid, 9_u32, 3_u16)
        .reads(FIELDS(r.status, r.level, r.love, r.loveMax, r.countDown), 1_u8, 11_u8, 1012_u16, 1013_u16, 100014_u32)
        .keeps(FIELDS(r.ownerUid, r.petId), 9, 3);
}

} // namespace
