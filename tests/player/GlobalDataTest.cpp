/*
 * Checks the player's lasting state: money, soap, items, pet, guides, mail and the daily gift. The
 * fixture installs recording services and connects to the player's events, and both write to one
 * trace, so a test can check the order of an event and a service call as well as their presence.
 * Tests call the setters and the reply slots directly, with no server behind them, then compare
 * the trace or read the raw keys from the store. A restart in between shows what really reached
 * the disk.
 */
#include "player/GlobalData.h"

#include "data/KavloUser.h"
#include "player/PlayerServices.h"
#include "rules/pets/PetBase.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <utility>

namespace {

using namespace Data;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

GlobalData& player() {
    return GlobalData::sharedGlobalData();
}

Utils::SqliteHelper& store() {
    return Utils::SqliteHelper::shareSqliteHelper();
}

struct TracedServices : PlayerServices {
    // Keeps a reference to the fixture's trace, not a copy, so its entries fall in sequence with
    // those of the events.
    explicit TracedServices(Trace& sharedTrace) : trace(sharedTrace) {}

    void syncEconomy(GlobalData&) override { trace.emplace_back("sync economy"); }
    void syncSoap(GlobalData&) override { trace.emplace_back("sync soap"); }
    void postLogin(std::uint32_t uid, const KavloUser& account) override {
        trace.push_back(fmt::format("login {} {}", uid, account.uid));
    }
    void postGetPlayerInfo() override { trace.emplace_back("get player"); }
    void postRechargeResult() override { trace.emplace_back("recharged"); }
    void reportLogin() override { trace.emplace_back("report login"); }
    void showTips(const std::string& text) override { trace.push_back("tip " + text); }

    Trace& trace;
};

// Records the events and the calls to the services in one sequence.
struct GlobalDataTest : testing::Test, Korvlib::EventTarget {
    GlobalDataTest() {
        PlayerServices::install(std::make_unique<TracedServices>(trace));
        follow(player().onCoinChanged, "coin");
        follow(player().onDiamondChanged, "diamond");
        follow(player().onSoapChanged, "soap");
        follow(player().onSoapCountDown, "left");
        follow(player().onMailsStatistics, "mail");
        player().onPlayerInfoChanged.connect(this, [this] { trace.emplace_back("info"); });
        player().onEconomySynced.connect(this, [this] { trace.emplace_back("synced"); });
    }

    // The generic lambda serves int and bool events alike; fmt writes a bool as a word, hence
    // "mail true".
    void follow(auto& event, const char* name) {
        event.connect(this, [this, name](auto value) { trace.push_back(fmt::format("{} {}", name, value)); });
    }

    // Empties the trace as it returns it, so the next check sees only what has happened since.
    Trace take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(GlobalDataTest, WhatIsSavedSurvivesARestart) {
    EXPECT_TRUE(player().needNormalGuide() && player().needGuidePickCoin() && player().needShowOpenStory());
    EXPECT_EQ(player().getBuff(), _item_id::None);

    player().setUid(7);
    player().setSocialId(2, 99);
    player().normalGuideFinish();
    player().showOpenStory();
    player().stageGuideFinish(3);
    // Guides are kept as bits of one number. Stage 3 sets bit 3, which is the 8 read back below.
    // Stage 32 has no bit in 32 and must change nothing: if it wrapped round to bit 0 the number
    // would be 9, and needStageGuide(0) would turn false.
    player().stageGuideFinish(32);
    player().setBuff(_item_id::MistakeShield_Lv1);
    // Above INT_MAX, so it comes back intact only if it is saved and read as unsigned.
    player().setCloseTime(3'000'000'000u);
    player().saveGifts({{0, GiftType::Item, 6, 2}, {0, GiftType::PetFood, 30, 4}, {0, GiftType::Coin, 6, 500}});
    test::restart();

    // The %d is part of the stored key as it stands, with no number filled in. Players' saves
    // depend on such spellings.
    EXPECT_EQ(store().getInt("u7_GLOBAL_DATA_ITEM_%d_KEY"), 19);
    EXPECT_EQ(store().getInt("u7_GLOBAL_DATA_ITEM_6_KEY"), 2);
    EXPECT_EQ(store().getInt("u7_GLOBAL_DATA_PET_FOOD_30_KEY"), 4);
    // No u7_ prefix here, unlike the item keys: this value is not kept apart by uid.
    EXPECT_EQ(store().getInt("BOSS_GUIDE_KEY"), 8);
    EXPECT_TRUE(player().isUserLogin());
    EXPECT_FALSE(player().needNormalGuide() || player().needShowOpenStory() || player().needStageGuide(3));
    EXPECT_TRUE(player().needTroubleGuide() && player().needStageGuide(0));
    EXPECT_EQ(player().getBuff(), _item_id::MistakeShield_Lv1);
    EXPECT_EQ(player().getCloseTime(), 3'000'000'000u);
}

TEST_F(GlobalDataTest, CountsStayWithinTheirBounds) {
    player().recevieItem(_item_id::FrozenIce, 1);
    // Asking for more than is held returns -1 and takes nothing, so the one item is still there
    // and 1 + 3 makes 4.
    EXPECT_EQ(player().useItem(_item_id::FrozenIce, 2), -1);
    EXPECT_EQ(player().recevieItem(_item_id::FrozenIce, 3), 4);

    player().setPetFoodCount(_pet_food_id::Cake, 3);
    // The count is unsigned; 3 - 10 has to stop at 0 instead of wrapping to a huge number.
    player().decreasePetFood(_pet_food_id::Cake, 10);
    EXPECT_EQ(player().getPetFoodCount(_pet_food_id::Cake), 0u);

    player().setPetDiscount(25);
    EXPECT_EQ(player().getPetDiscount(), 10u);

    // Boxes open strictly in turn. Box 1 comes too early, 0 opens, the second 0 is a repeat and 2
    // would skip 1, so one box is open at the end.
    for (const int box : {1, 0, 0, 2})
        player().unLockItemBox(box);
    EXPECT_EQ(player().getUnlockItemBoxSize(), 1);
}

TEST_F(GlobalDataTest, BuffsHoldMoneyBack) {
    Model::AdditionBuff held(-100);
    player().setCoin(150);
    // Setting the same amount again is silent: "coin 150" is in the trace once.
    player().setCoin(150);
    // The buff is passed by pointer and lives on this stack, so it is removed again before the
    // test ends. Adding it announces 150 - 100 = 50, the amount that can be spent.
    player().addCoinBuff(&held);
    // A null buff is ignored and announces nothing.
    player().addDiamondBuff(nullptr);
    EXPECT_EQ(player().coinEnough(50), 0);
    // The result is 0 when the money suffices, otherwise the shortfall as a negative number: 50 -
    // 80 = -30.
    EXPECT_EQ(player().coinEnough(80), -30);
    EXPECT_EQ(player().diamondEnough(2), -2);
    player().setCoin(300);
    player().removeCoinBuff(&held);
    EXPECT_THAT(trace, ElementsAre("coin 150", "coin 50", "coin 200", "coin 300"));
}

TEST_F(GlobalDataTest, SoapKeepsRefillingThoughEachCountdownIsAsLongAsTheLast) {
    test::tickFor(0.25f);
    player().setSoap(3, 2);
    test::tickFor(1.5f);
    // The same values in the middle of a countdown neither announce nor restart it; a restart
    // would put "left 1" in the trace twice.
    player().setSoap(3, 2);
    test::tickFor(2.5f);
    EXPECT_THAT(take(), ElementsAre("soap 3", "left 1", "sync soap", "left 0"));

    // The reply holds a success flag, the soap and the seconds to the next one. Its 2 seconds
    // equal the last countdown's, yet a new countdown must start, or the refilling would stop
    // here.
    player().syncSoapSlot({1, 4, 2});
    test::tickFor(4);
    EXPECT_THAT(take(), ElementsAre("soap 4", "left 1", "sync soap", "left 0"));

    // With 5 soap no countdown starts, although the reply again carries 2 seconds.
    player().syncSoapSlot({1, 5, 2});
    test::tickFor(4);
    EXPECT_THAT(take(), ElementsAre("soap 5"));
}

TEST_F(GlobalDataTest, OnlySuccessfulRepliesAreKept) {
    // A failed reply changes no amount but is still followed by "synced", so whoever waits for the
    // answer is not left waiting.
    player().syncEconomySlot({0, 1, 2});
    player().syncEconomySoapSlot({0, {0, 1, 2}, {0, 3, 0}});
    player().postMailsStatisticaSlot({0, 1, 1});
    EXPECT_FALSE(player().hasUnreaderMail());
    EXPECT_THAT(take(), ElementsAre("synced"));

    player().syncEconomySlot({1, 1, 2});
    // The outer flag decides; the zeros that lead the inner parts do not matter. Diamond stays at
    // 2 and is therefore not announced again.
    player().syncEconomySoapSlot({1, {0, 5, 2}, {0, 3, 0}});
    player().postMailsStatisticaSlot({1, 0, 1});
    EXPECT_TRUE(player().hasUnreaderMail());
    EXPECT_THAT(take(), ElementsAre("coin 1", "diamond 2", "synced", "coin 5", "soap 3", "mail true"));
}

TEST_F(GlobalDataTest, ItemsAndThePetFollowTheAccount) {
    player().recevieItem(_item_id::HappyCandy, 2);
    player().onLoginSlot({.uid = "sdk"});
    StructPlayerGameInfo account{.socialType = 1, .socialId = 9, .coin = 10, .diamond = 20, .petId = 3, .soap = 5};
    account.uid = 7;
    player().setPlayerInfo(account);
    // The login is sent with uid 0, because the account's own uid arrives only with setPlayerInfo.
    EXPECT_THAT(take(), ElementsAre("login 0 sdk", "info", "soap 5", "coin 10", "diamond 20", "report login", "info"));
    EXPECT_EQ(player().getPet().getId(), _pet_id::Pandy);
    // Items are stored under the uid. Player 7 has none, and the two candies of uid 0 are back
    // after the logout.
    EXPECT_EQ(player().getItemFreeCount(_item_id::HappyCandy), 0);

    player().onLogoutSlot();
    EXPECT_EQ(player().getPet().getId(), _pet_id::Eggy);
    EXPECT_EQ(player().getItemFreeCount(_item_id::HappyCandy), 2);
    EXPECT_EQ(store().getString("GLOBAL_SOCIAL_ID_KEY"), "0");
    EXPECT_THAT(take(), ElementsAre("get player"));
}

TEST_F(GlobalDataTest, APaymentIsFollowedByASync) {
    player().onPaySuccessSlot("paid");
    player().onPayFailedSlot("failed");
    EXPECT_THAT(trace, ElementsAre("tip paid", "recharged", "sync economy", "tip failed", "sync economy"));
}

TEST_F(GlobalDataTest, SigningInTakesTodaysGift) {
    using enum _gift_status_;
    player().setDailySignInData(false, {Taken, Available, OtherDay});
    EXPECT_FALSE(player().isDailySignInGiven());
    // Only the gift that is Available turns to Taken; that of another day stays as it was.
    player().setDailySignInGiven(true);
    EXPECT_TRUE(player().isDailySignInGiven());
    EXPECT_THAT(player().getDailySignGiftsStatus(), ElementsAre(Taken, Taken, OtherDay));
}

} // namespace
