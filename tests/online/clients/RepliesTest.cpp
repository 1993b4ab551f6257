// How long a client lives, and what replies do to the player's state.
#include "korvlib/time/TimeHelper.h"
#include "online/clients/ActivityClients.h"
#include "online/clients/AppClients.h"
#include "online/clients/ClientTest.h"
#include "online/clients/EconomyClient.h"
#include "online/clients/GameClient.h"
#include "online/clients/MailClient.h"
#include "online/clients/RankClients.h"
#include "online/clients/TaskClients.h"
#include "player/ErrorList.h"
#include "player/StageStatistics.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

using namespace Model;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Clients = ClientTest;

// The listener goes out of scope before the server has answered anything, so its connection has to
// end with it: if buyCoinEvent still reached it, ADD_FAILURE would fail the test. The client goes
// on without it until the second of its two requests is over.
TEST_F(Clients, LiveUntilTheirLastRequestEndsAndNeedNoListener) {
    server.staySilent();
    auto* client = make<EconomyClient>();
    watch(client->requestFinishedEvent);
    {
        Korvlib::EventTarget screen;
        client->buyCoinEvent.connect(&screen, [] { ADD_FAILURE(); });
        client->postBuyCoin(10);
        client->postSyncEconomy();
    }

    // After the success byte come the player's new totals, 900 coins and 40 diamonds, and they are
    // stored although nobody listens any more.
    server.answer(server.waitFor(ProtocolId::BuyCoin), wire(1_u8, 900_u32, 40_u32));
    ASSERT_TRUE(tickUntil([&] { return player.getCoin() == 900; }));
    EXPECT_EQ(player.getDiamond(), 40);
    // SyncEconomy is still unanswered, and that one request keeps the client alive.
    EXPECT_EQ(livingClients, 1);

    server.answer(server.waitFor(ProtocolId::SyncEconomy), wire(0_u8));
    EXPECT_EQ(outcome(), "bought false false");
    EXPECT_EQ(livingClients, 0);
}

TEST_F(Clients, EndWithTheProgram) {
    server.staySilent();
    make<EconomyClient>()->postSyncEconomy();
    // Waits until the request has reached the server, so that the restart meets a client whose
    // answer is still outstanding.
    server.waitFor(ProtocolId::SyncEconomy);
    restart();
    EXPECT_EQ(livingClients, 0);
}

TEST_F(Clients, SendNothingWhenThereIsNothingToReport) {
    make<GameClient>()->postStageLog({});
    make<ErrorClient>()->postErrors();
    MissionManager::sharedMissionManager().send();
    outcome();
    EXPECT_THAT(server.requests(), IsEmpty());

    // The call that sent nothing above sends one request now, so it was the empty list that held
    // it back. Once the request is over the list is empty again, and the same error is not sent
    // twice.
    Data::ErrorList::sharedErrorList().pushAndSave("Oops");
    make<ErrorClient>()->postErrors();
    outcome();
    EXPECT_THAT(server.requests(ProtocolId::Error), SizeIs(1));
    EXPECT_EQ(Data::ErrorList::sharedErrorList().getCount(), 0U);
}

TEST_F(Clients, LuckyBagsAreFreeWhileTheStockLastsAndAGameStartForgetsThem) {
    const auto draw = [&](std::uint8_t item) {
        server.reply(ProtocolId::LuckyBag, wire(1_u8, item, 500_u32, 20_u32));
        auto* client = make<EconomyClient>();
        watch(client->luckyBagEvent);
        client->buyLuckyBag();
        return outcome();
    };
    // Adding the difference leaves exactly one free bag whatever the player had before: a stock of
    // three gets -2, an empty one gets 1.
    player.recevieItem(_item_id::LuckyBag, 1 - player.getItemFreeCount(_item_id::LuckyBag));

    // Item 30 is answered with an error, yet the totals in the same reply are taken over, hence
    // the 500 coins. The failed draw does not use up the free bag: the first two payloads are
    // alike, and only the third, sent after the draw that gave 12, ends in 0 and 1 instead of 1
    // and 0.
    EXPECT_EQ(draw(30), "bought error2");
    EXPECT_EQ(player.getCoin(), 500);
    EXPECT_EQ(draw(12), "bought event");
    EXPECT_EQ(draw(29), "bought event");
    EXPECT_THAT(server.payloads(ProtocolId::LuckyBag),
                ElementsAre(wire(7_u32, 1_u8, 0_u8), wire(7_u32, 1_u8, 0_u8), wire(7_u32, 0_u8, 1_u8)));

    server.reply(ProtocolId::GameStart, wire(1_u8, 400_u32, 20_u32, 4_u16, 60_u16));
    make<GameClient>()->postGameStart(1, {_item_id::HappyCandy}, {});
    outcome();
    EXPECT_THAT(server.payloads(ProtocolId::GameStart), ElementsAre(wire(7_u32, 1_u8, 2_u8, 0_u8, 1_u8, 1_u16)));
    EXPECT_EQ(player.getLastBuffStatus(), 0U);
    EXPECT_EQ(player.getSoap(), 4);
}

TEST_F(Clients, AGameResultIsFilledFromTheReply) {
    server.reply(ProtocolId::GameOver, wire(1_u8, 1_u8, 100_u32, 10_u32, 3_u16, 20_u32, 4_u32, 30_u32, 5_u32, 200_u32,
                                            2_u16, 0_u32, 0_u32, 1_u8, 9_u32, 3_u16, 90_u32, "Bo", "bo.png"));
    const auto result = engine::makeRef<Data::GameResultData>();
    result->score = 99;
    result->result = 1;
    result->extendData = {.first = 2, .third = 3};
    auto* client = make<GameClient>();
    watch(client->doneEvent);
    client->postGameResult(result);

    EXPECT_EQ(outcome(), "syncEconomy false");
    // The values in extendData differ so that their order on the wire can be told: third, which is
    // 3, goes out before first, which is 2.
    EXPECT_THAT(server.payloads(ProtocolId::GameOver), ElementsAre(wire(7_u32, 99_u32, 1_u8, 3_u8, 2_u8, 0_u16)));
    EXPECT_THAT((std::array{result->score, result->scoreAddition, result->coin, result->coinAddition}),
                ElementsAre(105, 20, 240, 4));
    EXPECT_TRUE(result->flag);
    // The own entry is ranked with 125, which is the score of 105 and its addition of 20 together.
    // The player's id, 7, is the one that the request carried.
    EXPECT_THAT(result->rankChange.own, testing::FieldsAre(7, 2, "", "", 125));
    EXPECT_THAT(result->rankChange.overtaken, ElementsAre(testing::FieldsAre(9, 3, "bo.png", "Bo", 90)));
}

TEST_F(Clients, MailRewardsAreReportedAsTotals) {
    const Bytes coins = wire(3_u8, 0_u16, 75_u16);
    const Bytes items = wire(1_u8, 3_u16, 2_u16);
    const int before = player.getItemFreeCount(_item_id::WomanDoorPlate);
    // The 4 counts the entries that follow: two of 75 coins and two of 2 door plates. They are
    // added up by kind before they are reported, so the phone gets one line for 150 coins and one
    // for 4 items, not four lines.
    server.reply(ProtocolId::OnekeyMailsRewards, wire(1_u8, 4_u8, coins, items, coins, items));
    make<MailClient>()->postOnekeyMailsRewards();

    EXPECT_EQ(outcome(), "syncBoth");
    EXPECT_EQ(player.getItemFreeCount(_item_id::WomanDoorPlate), before + 4);
    // The items are added to the player here but the coins are not; the outcome asks for a sync
    // instead.
    EXPECT_EQ(player.getCoin(), 0);
    EXPECT_THAT(phone.takeReports(),
                ElementsAre("DCCoin::gain(Mail, 150, 0, Coin)", "DCItem::get(WomanDoorPlate, ITEM, 4, Mail)"));
}

TEST_F(Clients, ARefusedMissionReportIsSentAgainAloneAndALostOneIsDropped) {
    server.staySilent();
    MissionManager& missions = MissionManager::sharedMissionManager();
    missions.usePopItem(_item_id::HappyCandy);
    missions.usePopItem(_item_id::HappyCandy);
    missions.DefeatBoss();
    missions.send();
    // Counted while the first report is under way. It must not slip into the repeat of that
    // report, and it must outlast the loss of it.
    missions.useBarItem(_item_id::FrozenIce);

    server.answer(server.waitFor(ProtocolId::Mission), wire(0_u8));
    server.waitFor(ProtocolId::Mission, 2);
    server.hangUp();
    outcome();
    server.reply(ProtocolId::Mission, wire(1_u8));
    missions.send();
    outcome();

    // The boss stands before the candy although it was counted last, and the two candies are one
    // entry with a count of 2. The refused report is repeated byte for byte; after the connection
    // is lost, only the bar item is left for the next send.
    const Bytes first = wire(7_u32, 2_u8, 0x0200_u16, 1_u8, 0x6601_u16, 2_u8);
    EXPECT_THAT(server.payloads(ProtocolId::Mission), ElementsAre(first, first, wire(7_u32, 1_u8, 0x6506_u16, 1_u8)));
}

TEST_F(Clients, AMissionCountPastAByteIsReportedWholeOverSeveralReports) {
    server.staySilent();
    const auto client = engine::makeRef<MissionClient>();
    const auto use = [&](int times) {
        for (int count = 0; count < times; ++count)
            client->usePopItem(_item_id::HappyCandy);
    };
    use(300);
    client->DefeatBoss();
    client->send();
    const auto first = server.waitFor(ProtocolId::Mission);
    server.waitFor(ProtocolId::Mission, 2);
    use(250);
    server.answer(first, wire(0_u8));
    server.waitFor(ProtocolId::Mission, 4);
    server.hangUp();
    outcome();

    // A count has one byte, so 300 uses go out as 255 and 45, the boss with the first. The refusal
    // repeats only the first report, and the 250 uses counted meanwhile follow in one of their own
    // instead of being added to its 255.
    const Bytes full = wire(7_u32, 2_u8, 0x0200_u16, 1_u8, 0x6601_u16, 255_u8);
    EXPECT_THAT(server.payloads(ProtocolId::Mission),
                ElementsAre(full, wire(7_u32, 1_u8, 0x6601_u16, 45_u8), full, wire(7_u32, 1_u8, 0x6601_u16, 250_u8)));
}

TEST_F(Clients, TheLeagueTableBecomesTheScreensRecords) {
    using Type = Data::LeagueListItemData::DisplayType;
    server.reply(ProtocolId::LeagueList, wire(1_u8, 600_u32, 4_u8, 2_u8, 35_u8, 800_u32, "Ann", "a.png", 3_u16, 9_u8,
                                              1_u8, 9_u32, 1_u8, 990_u32, "Bo", "b.png", 1_u16, 5_u8));
    Data::LeagueListData league;
    auto* client = make<LeagueClient>();
    keep(client->leagueListEvent, league);
    client->postList(7);
    outcome();

    EXPECT_EQ(league.countDown, 600U);
    // The reply gives no id for the own entry, so 7 is the player's. The byte 2 makes 35 a
    // percentage, while the row's 1 is a place; a row has no league in the reply and gets None.
    EXPECT_THAT(league.own,
                testing::FieldsAre(7, "Ann", "a.png", _league_id{4}, Type::Percentage, 35, 800, _pet_id::Pandy, 9));
    EXPECT_THAT(league.rows, ElementsAre(testing::FieldsAre(9, "Bo", "b.png", _league_id::None, Type::Place, 1, 990,
                                                            _pet_id::Lion, 5)));
}

TEST_F(Clients, ARechargeBonusIsStoredAndTold) {
    server.reply(ProtocolId::RechargeResult, wire(2_u8, 9_u32, 9_u32));
    make<DiscountClient>()->postRechargeResult();
    // A first byte other than 1 means no bonus: nothing is told, and the 9 diamonds are not
    // stored.
    EXPECT_EQ(outcome(), "");

    server.reply(ProtocolId::RechargeResult, wire(1_u8, 520_u32, 20_u32));
    make<DiscountClient>()->postRechargeResult();
    EXPECT_THAT(outcome(), HasSubstr("20"));
    EXPECT_EQ(player.getDiamond(), 520);
}

TEST_F(Clients, TheServerSetsTheClock) {
    server.reply(ProtocolId::ServerTime, wire(1'800'000'000_u32));
    auto* client = make<TimeClient>();
    watch(client->doneEvent);
    client->postSyncTime();
    EXPECT_EQ(outcome(), "true");
    EXPECT_EQ(Utils::TimeHelper::getServerTimeStamp(), 1'800'000'000U);
}

} // namespace
