/*
 * Plays a pet's feeding screen against a scripted server and checks what is sent, shown and kept.
 * An answer has to be scripted before the tap or opening that asks for it, and a later one for the
 * same protocol takes the place of the earlier. The fixture opens the scene and leaves a
 * successful feeding ready, so a test that wants a refusal or silence scripts it afterwards.
 * Recorded requests pile up over a test, so payload lists and counts cover everything sent since
 * its start.
 */
#include "PetScenario.h"
#include "engine/controls/Button.h"
#include "screens/pets/PetProgressBars.h"
#include "screens/pets/PetViews.h"
#include "screens/pets/feeding/PetFeedScene.h"
#include "screens/pets/feeding/PetFoodSprite.h"
#include "screens/pets/lottery/PetLotteryScene.h"

using namespace Controller;
using namespace UI;
using namespace test;
using namespace dev::literals;
using dev::kPetKeeperUid;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PetFeeding : public PetScenario {
protected:
    // The scripted success reports love 40 of 40, so a feeding that goes through fills the meter
    // whatever value it opened with.
    void openPet(std::uint32_t owner, std::uint16_t love, std::uint32_t lockSeconds = 0) {
        dev::openFeeding(*this, server, owner, love, lockSeconds);
        server.reply(ProtocolId::FeedPet, wire(1_u8, 40_u16, 40_u16, 0_u32));
    }

    // Tiles count from 1 in the order findAll returns them, and at() throws for a tile that does
    // not exist.
    void feed(int tile) { tapAndSettle(*findAll<PetFoodSprite>().at(tile - 1)); }
    auto feedings() const { return server.payloads(ProtocolId::FeedPet); }
    bool lotteryIsOpen() const { return get<engine::Button>("m_loteryBtn").isEnabled(); }
};

TEST_F(PetFeeding, AFullMeterLeadsToTheLotteryAndBack) {
    openPet(kPetKeeperUid, 30);
    EXPECT_EQ(textOf("m_progressLabel"), "30/40");
    EXPECT_EQ(textOf("m_level"), "Lv.12");
    // The bar holds a percentage: 30 * 100 / 40 = 75.
    EXPECT_EQ(get<PetLoveProgressBar>().getProgress(), 75);
    EXPECT_FALSE(lotteryIsOpen());

    feed(2);
    EXPECT_THAT(feedings(), ElementsAre(wire(7_u32, 7_u32, 1_u16, 31_u16, 0_u8)));
    EXPECT_THAT(phone.takeReports(), Contains(testing::HasSubstr("FeedMyPet_Lollipops, 180")));
    EXPECT_EQ(textOf("m_progressLabel"), "40/40");
    EXPECT_EQ(textOf("m_level"), "Lv.12");
    EXPECT_TRUE(lotteryIsOpen());

    // The meter stands at 40 of 40, so the second lollipop is turned down without asking the
    // server and the count of feedings stays at 1.
    feed(2);
    EXPECT_TRUE(shows(localized("tip_love_slot_full")));
    EXPECT_EQ(feedings().size(), 1u);

    dev::scriptLottery(server);
    tap("m_loteryBtn");
    ASSERT_TRUE(waitForScene<PetLotteryScene>());
    // The feeding scene asks for the pet again when the lottery closes, so this reply must be in
    // place before the tap. Its 0 and 50 become the new label, and the emptied meter disables the
    // lottery button.
    server.reply(ProtocolId::PetInfo, wire(1_u8, 12_u8, 0_u16, 50_u16, 0_u32));
    tap("onBtnCloseUpInside");
    ASSERT_TRUE(waitForScene<PetFeedScene>());
    settle();
    EXPECT_EQ(textOf("m_progressLabel"), "0/50");
    EXPECT_FALSE(lotteryIsOpen());
    EXPECT_EQ(find<engine::Armature>(), nullptr);
}

TEST_F(PetFeeding, StockIsTakenOnlyOnceTheServerAgrees) {
    player().setPetFoodCount(_pet_food_id::Steak, 2);
    // Love opens at 40, the value at which the lollipop was refused in the test above, yet the
    // steak is still sent.
    openPet(kPetKeeperUid, 40);
    tap("m_advanceTab");
    // Discards the reports made so far, so that the check below sees just those of this feeding.
    phone.takeReports();
    feed(5);
    EXPECT_THAT(feedings(), ElementsAre(wire(7_u32, 7_u32, 1_u16, 40_u16, 1_u8)));
    EXPECT_EQ(textOf("m_numberLabel"), "1");
    EXPECT_THAT(phone.takeReports(), testing::Not(Contains(testing::HasSubstr("FeedMyPet"))));

    // A refusal must leave the stock alone: the first steak took it from 2 to 1, and it stays at 1
    // here.
    server.reply(ProtocolId::FeedPet, wire(0_u8));
    feed(5);
    EXPECT_TRUE(shows(localized("tip_request_failed")));
    EXPECT_EQ(player().getPetFoodCount(_pet_food_id::Steak), 1u);
}

TEST_F(PetFeeding, TheLockCoversNormalFoodUntilItRunsOut) {
    openPet(kPetKeeperUid, 10, 5);
    EXPECT_EQ(findAll("m_maskSprite").size(), 5u);
    feed(3);
    EXPECT_TRUE(shows(localized("tip_love_slot_in_cd")));
    EXPECT_THAT(feedings(), IsEmpty());

    // Catches the countdown at one second left; the 2.1 seconds that follow carry it past zero.
    EXPECT_TRUE(waitUntil([this] { return shows("00:01"); }));
    wait(2.1f);
    EXPECT_THAT(findAll("m_maskSprite"), IsEmpty());
    EXPECT_EQ(find("m_normalTabMask"), nullptr);
    feed(3);
    EXPECT_EQ(feedings().size(), 1u);
}

TEST_F(PetFeeding, AdvancedFoodIgnoresTheLockButNotItsPrice) {
    player().setDiamond(3);
    openPet(kPetKeeperUid, 10, 90);
    tap("m_advanceTab");
    feed(6);
    // The message names the shortfall, not the price: 3 diamonds in hand and 7 missing make a
    // price of 10.
    EXPECT_TRUE(shows(localized("diamond_not_enough", 7)));
    EXPECT_THAT(feedings(), IsEmpty());
}

TEST_F(PetFeeding, TheFirstTileAsksFriendsOnlyForTheOwner) {
    openPet(kPetKeeperUid, 10);
    EXPECT_EQ(findAll("m_costLabel").size(), 5u);
    feed(1);
    EXPECT_TRUE(shows(localized("login_first")));
    player().setSocialId(1, 70);
    server.reply(ProtocolId::AskForGiftList, wire(1_u8, 0_u8, 10_u8, 0_u8));
    feed(1);
    EXPECT_THAT(server.payloads(ProtocolId::AskForGiftList), ElementsAre(wire(7_u32, 1_u8, 1_u8, 30_u8)));
    EXPECT_TRUE(shows(localized("askforlayer_tip1_1")));
    tap("m_btnClose");
    tapAndSettle(get("onBackBtnUpInside"));

    // On another owner's pet the first tile has a price like the other five and feeds directly.
    // The single payload below also proves that the two taps on the owner's first tile sent no
    // feeding.
    openPet(8, 10);
    EXPECT_EQ(find("m_loteryBtn"), nullptr);
    EXPECT_EQ(findAll("m_costLabel").size(), 6u);
    feed(1);
    EXPECT_THAT(feedings(), ElementsAre(wire(7_u32, 8_u32, 1_u16, 30_u16, 0_u8)));
}

TEST_F(PetFeeding, DoesNotOpenWithoutThePet) {
    EXPECT_EQ(PetFeedScene::create(kPetKeeperUid, static_cast<_pet_id>(8)), nullptr);

    server.reply(ProtocolId::PetInfo, wire(0_u8));
    open(PetFeedScene::create(kPetKeeperUid, _pet_id::Lion));
    EXPECT_FALSE(isAt<PetFeedScene>());
    EXPECT_TRUE(shows(localized("tip_request_failed")));

    server.hangUpOn(ProtocolId::PetInfo);
    open(PetFeedScene::create(kPetKeeperUid, _pet_id::Lion));
    EXPECT_TRUE(shows(localized("connect_outtime")));

    // Love and its maximum are both 0, which leaves no ratio to fill the bar with; the scene must
    // open all the same.
    server.reply(ProtocolId::PetInfo, wire(1_u8, 1_u8, 0_u16, 0_u16, 0_u32));
    open(PetFeedScene::create(kPetKeeperUid, _pet_id::Lion));
    EXPECT_EQ(textOf("m_progressLabel"), "0/0");
}

TEST_F(PetFeeding, AReplyAfterLeavingStillUpdatesTheBalance) {
    openPet(kPetKeeperUid, 10);
    server.staySilent(ProtocolId::FeedPet);
    // 820 is the 1000 coins at the start less the 180 that lollipops cost.
    server.reply(ProtocolId::SyncEconomy, wire(1_u8, 820_u32, 15_u32));
    // Tapped without settling, because the answer is held back until the scene has been left.
    tap(*findAll<PetFoodSprite>().at(1));
    const auto request = server.waitFor(ProtocolId::FeedPet);
    tap("onBackBtnUpInside");
    wait(1.5f);
    ASSERT_FALSE(isAt<PetFeedScene>());

    server.answer(request, wire(1_u8, 20_u16, 40_u16, 0_u32));
    settle();
    EXPECT_EQ(player().getCoin(), 820);
}

TEST_F(PetFeeding, EveryPetHasAnArmatureWhoseThoughtComesAndGoes) {
    for (int id = 0; id <= static_cast<int>(_pet_id::Mimi); ++id) {
        PetArmature& pet = show(createPetArmature(static_cast<_pet_id>(id)));
        pet.setPetStatus(PetArmatureStatus::Lottery);
        // Stops the test before front() is called on an empty list, which would be undefined.
        ASSERT_EQ(pet.children().size(), 1u);
        const engine::Node& icon = *pet.children().front()->children().front();
        // The icon has to be visible 0.6 seconds after the status is set and hidden again by 5.8
        // seconds.
        wait(0.6f);
        EXPECT_TRUE(icon.isVisibleInTree());
        wait(5.2f);
        EXPECT_FALSE(icon.isVisibleInTree());
    }
}

} // namespace
