/*
 * Plays the flower, thermometer and soap mini games and the developer test bed, judging them by
 * the progress, gauge levels and results they report. Each test opens its game over the empty
 * launch, usually through the same callback as the test bed's menu. For the two gauges, watch must
 * follow that call, as it finds the new layer and collects its verdicts in results. The last two
 * tests leave the games and check the test bed's network requests and its result panel.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "platform/java/DeviceHelper.h"
#include "screens/minigames/flowers/FlowerLayer.h"
#include "screens/minigames/flowers/FlowerValley.h"
#include "screens/minigames/flowers/FlowerValleyUILayer.h"
#include "screens/minigames/gauges/ThermometerScene.h"
#include "screens/minigames/gauges/ThrowSoapScene.h"
#include "screens/testbed/DevTestLayer.h"
#include "screens/testbed/TestPackages.h"
#include "support/Ticks.h"
#include "support_game/Scenario.h"

#include <cmath>

namespace {

using namespace engine;
using testing::ElementsAre;

// A gauge takes a touch wherever it lands; the point only has to keep clear of the menu items.
constexpr Point kAnywhere{900, 500};

// Being an event target itself, the fixture can receive the gauges' results directly.
struct MiniGames : test::Scenario, Korvlib::EventTarget {
    void SetUp() override { launchEmpty(); }

    template <class Gauge>
    Gauge& watch() {
        // Two frames let the newly opened scene take over before its layer is looked up.
        frames(2);
        auto& gauge = get<Gauge>();
        gauge.resultEvent.connect(this, [this](bool success) { results.push_back(success); });
        return gauge;
    }

    // True once the game's scene is gone and the scenario's own scene runs again.
    bool isBackAtTheStart() const { return Director::shared().runningScene() == &scene(); }

    // One entry for each throw or stop that was judged, true for a hit. A time-out adds none, so
    // an empty list means that nothing was judged.
    std::vector<bool> results;
};

TEST_F(MiniGames, AFlowerCountsOnlyWhenItsRingIsCloseAndOnlyOnce) {
    Director::shared().pushScene(Controller::FlowerValley::create());
    // Looked up afresh on each call because flowers come and go. At least one must be present, as
    // front() needs a non-empty list.
    const auto oldest = [this] { return findAll<UI::FlowerLayer>().front(); };
    const auto progress = [this] { return get<UI::FlowerValleyProgressBar>().getProgress(); };
    ASSERT_TRUE(waitUntil([&] { return find<UI::FlowerLayer>(); }));

    // The first ring is still wide when this tap comes, so it must earn nothing.
    tap(oldest()->center());
    wait(1.5f);
    EXPECT_EQ(progress(), 0);

    ASSERT_TRUE(waitUntil([&] { return oldest()->getDis() < 5; }));
    // The ring is close enough now, but a touch 51 to the side misses the flower.
    tap(oldest()->center() + Point{51, 0});
    EXPECT_EQ(progress(), 0);
    tap(oldest()->center());
    tap(oldest()->center());
    // Two taps on the same flower count once. The division is in integers, so one flower of 16
    // gives 6 and not 6.25.
    EXPECT_EQ(progress(), 100 / 16);

    // By now the remaining flowers have passed untouched, and missing them must not change the
    // progress.
    wait(30);
    EXPECT_EQ(find<UI::FlowerLayer>(), nullptr);
    EXPECT_EQ(progress(), 100 / 16);
}

TEST_F(MiniGames, PausingTheValleyHoldsItsRings) {
    Director::shared().pushScene(Controller::FlowerValley::create());
    wait(2);
    const auto& flower = get<UI::FlowerLayer>();
    tap("onBtnPauseUpInside");
    // Read after the pause, so the later comparison can demand exact equality: a held ring does
    // not move at all.
    const float radius = flower.ringRadius();
    wait(5);
    EXPECT_EQ(flower.ringRadius(), radius);
    EXPECT_EQ(findAll<UI::FlowerLayer>().size(), 1u);

    tap("m_btnResume");
    // No wait is needed here, since the frames that pass during the tap already shrink the ring.
    EXPECT_LT(flower.ringRadius(), radius);
    tap("onBtnPauseUpInside");
    wait(1);
    tap("m_btnExit");
    EXPECT_TRUE(isBackAtTheStart());
}

TEST_F(MiniGames, TheThermometersZonesAreSectorsAboveItsAxis) {
    DevTestLayer::menuGameTwoCallback();
    frames();
    const Image shot = screenshot();
    // Samples the screenshot at an angle and radius around the axis at (568, 320). Image rows
    // count downwards, so the sine is subtracted: 90 degrees at radius 100 reads the pixel (568,
    // 220). Red wins only if it exceeds both other channels, and a tie between green and blue
    // counts as blue.
    const auto strongestChannel = [&](float degrees, float radius = 100) {
        const Color color =
            shot.at(568 + int(radius * std::cos(toRadians(degrees))), 320 - int(radius * std::sin(toRadians(degrees))));
        return color.r > std::max(color.g, color.b) ? 'r' : color.g > color.b ? 'g' : 'b';
    };
    // The samples lie on both sides of each border: blue gives way to green between 65 and 72
    // degrees, and green to red between 108 and 115.
    for (const auto& [degrees, channel] :
         {std::pair{15, 'b'}, {65, 'b'}, {72, 'g'}, {108, 'g'}, {115, 'r'}, {175, 'r'}})
        EXPECT_EQ(strongestChannel(float(degrees)), channel) << degrees;
    // The blue zone must end at the axis and at its rim, so neither a point below the axis nor one
    // 172 away may be blue.
    EXPECT_NE(strongestChannel(-45, 50), 'b');
    EXPECT_NE(strongestChannel(45, 172), 'b');
}

TEST_F(MiniGames, TheThermometerGoesOnAfterAHitAndWaitsForRetryAfterAMiss) {
    DevTestLayer::menuGameTwoCallback();
    watch<UI::ThermometerLayer>();
    const Node& needle = get("thumb");
    // The needle's rotation runs into the negative, so being past 90 degrees means being below
    // -90. Particles follow each stop, whether it hit or missed.
    const auto stopPast = [&](float degrees) {
        ASSERT_TRUE(waitUntil([&] { return needle.rotation() < -degrees; }));
        tap(kAnywhere);
        EXPECT_NE(find<ParticleSystem>(), nullptr);
    };

    // 90 degrees lies in the green, so this is a hit, and about three seconds later the needle has
    // set off again from near zero.
    stopPast(90);
    wait(3.1f);
    EXPECT_GT(needle.rotation(), -20);
    // 115 degrees lies in the red. After this miss the needle must stay where it stopped until
    // retry, even once the particles are gone.
    stopPast(115);
    wait(5);
    EXPECT_LT(needle.rotation(), -115);
    EXPECT_EQ(find<ParticleSystem>(), nullptr);

    tap("retry");
    stopPast(30);
    EXPECT_THAT(results, ElementsAre(true, false, false));

    tap("retry");
    // Eleven seconds without a touch outlast the time limit. Two equal readings 0.3 seconds apart
    // then show that the needle stands still.
    wait(11);
    const float timedOutAt = needle.rotation();
    wait(0.3f);
    EXPECT_EQ(needle.rotation(), timedOutAt);
    tap("back");
    EXPECT_TRUE(isBackAtTheStart());
}

TEST_F(MiniGames, AfterATimeOutTheThermometerJudgesNoTouchUntilRetry) {
    DevTestLayer::menuGameTwoCallback();
    watch<UI::ThermometerLayer>();
    const Node& needle = get("thumb");
    wait(11);
    const float timedOutAt = needle.rotation();
    tap(kAnywhere);
    // A judged hit restarts the needle within 3.1 seconds, so waiting 3.5 would reveal one that
    // was wrongly counted.
    wait(3.5f);
    EXPECT_THAT(results, testing::IsEmpty());
    EXPECT_EQ(needle.rotation(), timedOutAt);

    tap("retry");
    ASSERT_TRUE(waitUntil([&] { return needle.rotation() < -90; }));
    tap(kAnywhere);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(MiniGames, AfterATimeOutNoSoapIsJudgedUntilRetry) {
    DevTestLayer::menuGameThreeCallback();
    const auto& bar = watch<UI::EnergyBarLayer>();
    down(kAnywhere);
    // The finger stays down past the time limit, so neither letting go nor a fresh tap may produce
    // a result.
    wait(8.5f);
    up(kAnywhere);
    tap(kAnywhere);
    EXPECT_THAT(results, testing::IsEmpty());

    tap("retry");
    frames(2);
    down(kAnywhere);
    // A level of 0.65 lies in the green. The loading must reach it within the limit of 2 passed
    // here.
    ASSERT_TRUE(waitUntil([&] { return bar.getHealthPercent() >= 0.65f; }, 2));
    up(kAnywhere);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(MiniGames, AFingerHeldAcrossATimeOutThrowsNothingInTheNextWave) {
    for (const char* const item : {"retry", "next wave"}) {
        SCOPED_TRACE(item);
        DevTestLayer::menuGameThreeCallback();
        const auto& bar = watch<UI::EnergyBarLayer>();
        down(kAnywhere);
        wait(8.5f);
        // A second finger, number 1, taps the menu item while the first is still held down from
        // the old wave.
        tap(get(item).worldBounds().center(), 1);
        frames(2);
        // This release belongs to the touch that began before the time-out, so the new wave must
        // not take it as a throw.
        up(kAnywhere);
        EXPECT_THAT(results, testing::IsEmpty());

        down(kAnywhere);
        ASSERT_TRUE(waitUntil([&] { return bar.getHealthPercent() >= 0.65f; }, 2));
        up(kAnywhere);
        EXPECT_THAT(results, ElementsAre(true));
        tap("back");
        ASSERT_TRUE(isBackAtTheStart());
        // The fixture outlives a pass of the loop, so the second item must start with an empty
        // list.
        results.clear();
    }
}

TEST_F(MiniGames, ASoapIsThrownOnceAWaveAndMustLeaveInTheGreen) {
    DevTestLayer::menuGameThreeCallback();
    const auto& bar = watch<UI::EnergyBarLayer>();
    // Holds until the bar reaches the level, then lets go. The finger is lifted even if the level
    // never comes, so that no touch is left over for the next throw, and the return value tells
    // which it was.
    const auto throwAt = [&](float level) {
        down(kAnywhere);
        const bool reached = waitUntil([&] { return bar.getHealthPercent() >= level; }, 2);
        up(kAnywhere);
        return reached;
    };

    EXPECT_TRUE(throwAt(0.65f));
    const float thrown = bar.getHealthPercent();
    down(kAnywhere);
    wait(1);
    // The bar keeps the level of the throw; if holding again loaded it, a second would have
    // changed the reading.
    EXPECT_EQ(bar.getHealthPercent(), thrown) << "a second throw in one wave";
    up(kAnywhere);
    tap("next wave");
    EXPECT_TRUE(throwAt(0.85f));
    tap("retry");
    EXPECT_TRUE(throwAt(0.3f));
    // 0.65 is in the green, 0.85 is too strong and 0.3 too weak. Both next wave and retry give a
    // new throw.
    EXPECT_THAT(results, ElementsAre(true, false, false));
    tap("back");
    EXPECT_TRUE(isBackAtTheStart());
}

// What the test bed's table sends, row by row: its small values in the widths of each request. Requests without a
// player id of their own take the player's, which is 0 before a login.
std::vector<std::pair<test::ProtocolId, test::Bytes>> testBedRequests() {
    using namespace test::literals;
    using test::wire;
    using Id = test::ProtocolId;
    using Device = Utils::DeviceHelper;
    // The payload of requests that carry no fields. In the other rows wire packs its arguments in
    // order and the suffix sets the width, so 1_u32 followed by 2_u8 makes five bytes. Rows stand
    // in sending order, and their number must match the 71 that the test below counts up to.
    const test::Bytes none;
    return {
        {Id::ActivityBanners, none},
        {Id::ActivityExchange, wire(0_u32, "abcde")},
        {Id::Error, wire(0_u8)},
        {Id::Mission, wire(1_u32, 1_u8, 1_u16, 1_u8)},
        {Id::ActivityItemDiscount, none},
        {Id::ActivityPetDiscount, none},
        {Id::ActivityRechargeType, wire(0_u32)},
        {Id::AddFriends, wire(1_u32, 2_u32)},
        {Id::Announcement, wire(1_u32)},
        {Id::AppOpenClose, wire(1_u32, 2_u32, 3_u32)},
        {Id::AppStart, none},
        {Id::AskForGiftList, wire(1_u32, 2_u8, 3_u8, 30_u8)},
        {Id::AskForGift, wire(1_u32, 2_u8, 1_u8, 1_u32)},
        {Id::BuyCoin, wire(1_u32, 2_u32)},
        {Id::BuyItem, wire(1_u32, 1_u8, 1_u16)},
        {Id::BuyPet, wire(1_u32, 2_u16)},
        {Id::BuySoap, wire(1_u32, 2_u16)},
        {Id::CommonTasks, wire(1_u32)},
        {Id::CompleteTasks, wire(1_u32, 0_u8, 0_u16)},
        {Id::DailySignInGift, wire(1_u32)},
        {Id::DailyTasks, wire(1_u32)},
        {Id::DeleteFriend, wire(1_u32, 2_u32)},
        {Id::FeedPet, wire(1_u32, 2_u32, 3_u16, 4_u16, 5_u8)},
        {Id::FriendMessageStatistical, wire(1_u32)},
        {Id::FriendRecommendList, wire(1_u32, 2_u8)},
        {Id::FriendRequestList, wire(1_u32, 2_u8)},
        {Id::FriendsRank, wire(1_u32, 2_u8, 3_u8)},
        {Id::GameOver, wire(1_u32, 2_u32, 5_u8, 3_u8, 4_u8, 6_u16)},
        {Id::GameStart, wire(1_u32, 2_u8, 3_u8, 0_u8, 0_u8)},
        {Id::GetFriendsLimit, wire(1_u32)},
        {Id::GivingSoap, wire(1_u32, 2_u32)},
        {Id::HeartTick, none},
        {Id::IncreaseFriendsLimit, wire(1_u32)},
        {Id::InviteReward, wire(1_u32, 2_u32)},
        {Id::LeagueLastWeek, wire(1_u32)},
        {Id::LeagueList, wire(1_u32)},
        {Id::Lottery, wire(1_u32)},
        {Id::LuckyBag, wire(1_u32, 1_u8, 3_u8)},
        {Id::MailDetail, wire(1_u32, 2_u32, 3_u32)},
        {Id::MailsRewards, wire(1_u32, 2_u32, 3_u32)},
        {Id::MailsStatistical, wire(1_u32)},
        {Id::NewPlayer, wire(1_u8, "abc")},
        {Id::OnekeyMailsRewards, wire(1_u32)},
        {Id::OneKeyVerifyAddFriends, wire(1_u32, 2_u8)},
        {Id::OpenChest, wire(1_u32, 2_u8)},
        {Id::PetInfo, wire(1_u32, 2_u32, 3_u16)},
        {Id::PetList, wire(1_u32)},
        {Id::PlayerDetailInfo, wire(1_u32, 2_u32)},
        {Id::PlayerInfo, wire(1_u32, static_cast<std::uint8_t>(Device::getPlatform()), Device::getOSVersion(),
                              Device::getDeviceId(), Device::getResolution(), Device::getConnectType())},
        {Id::QuitLottery, wire(1_u32)},
        {Id::RankLastWeek, wire(1_u32)},
        {Id::RechargeResult, wire(1_u32)},
        {Id::RecvFriendGift, wire(1_u32, 2_u32)},
        {Id::Resurgence, wire(1_u32, 2_u8, 3_u8, 4_u8)},
        {Id::SearchFriend, wire(1_u32, 2_u32)},
        {Id::SendFriendGift, wire(1_u32, 2_u32)},
        {Id::ServerTime, none},
        {Id::StageInfo, wire(1_u32)},
        {Id::StageLog, wire(1_u32, 0_u8)},
        {Id::StartLottery, wire(1_u32, 2_u16)},
        {Id::SurpassFriends, wire(1_u32)},
        {Id::SyncEconomy, wire(1_u32)},
        {Id::SyncEconomySoap, wire(1_u32)},
        {Id::SyncSoap, wire(1_u32)},
        {Id::UnlockItemBox, wire(1_u32, 2_u8)},
        {Id::UnreaderMails, wire(1_u32, 3_u8, 4_u8, 2_u8)},
        {Id::UnreaderMessage, wire(1_u32, 2_u8, 3_u8)},
        {Id::UpdateCharacterSignature, wire(1_u32, "aaa")},
        {Id::UpgradePet, wire(1_u32, 2_u16, 3_u8)},
        {Id::UsePet, wire(1_u32, 2_u16)},
        {Id::VerifyAddFriends, wire(1_u32, 2_u32, 3_u8)},
    };
}

TEST_F(MiniGames, TheTestBedSendsItsRequestsOneAtATimeAndThenNothing) {
    test::GameServer server;
    // The server answers nothing by itself, so the test decides when the client may go on.
    server.staySilent();
    const auto client = makeRef<TestPackageClient>();
    // The first call starts the sequence; after that, each answer brings the next request.
    client->clientFinish();
    for (std::size_t sent = 1; sent <= 71; ++sent) {
        ASSERT_TRUE(test::tickUntil([&] { return server.requests().size() >= sent; }));
        // An exact count catches a client that sends ahead without waiting for the answer.
        ASSERT_EQ(server.requests().size(), sent);
        server.answer(server.requests().back(), test::wire(std::uint8_t{0}));
    }
    ASSERT_TRUE(server.settle());
    // The table is used up, so finishing once more must send nothing. The size check below would
    // find a 72nd request.
    client->clientFinish();
    ASSERT_TRUE(server.settle());

    const auto requests = server.requests();
    const auto expected = testBedRequests();
    // Stops the test on a mismatch, because the loop indexes both lists by the same row.
    ASSERT_EQ(requests.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(requests[row].protocolId, expected[row].first) << "row " << row;
        EXPECT_EQ(requests[row].payload, expected[row].second) << "row " << row;
    }
}

TEST_F(MiniGames, TheTestBedsPanelTurnsFromLossToWinAndBack) {
    Director::shared().pushScene(DevTestLayer::scene());
    // Only the winning panel has a next button. Tapping back swaps the panel, so each pass leaves
    // the opposite one for the next.
    for (const bool won : {false, true, false}) {
        wait(3);
        EXPECT_EQ(find("m_nextButton") != nullptr, won);
        tap("m_backButton");
    }
}

} // namespace
