/*
 * Draws cards in the pet lottery against a scripted server and checks prizes, balances and which
 * cards lie face up. A round runs from tapping a card, through the pop-up and its OK button, to
 * the button that starts another draw. The fixture opens the scene in its constructor, so a test
 * about opening has to close that one first. The last tests show gift cards on their own, without
 * a lottery.
 */
#include "PetScenario.h"
#include "screens/pets/lottery/CardLayer.h"
#include "screens/pets/lottery/PetLotteryScene.h"
#include "screens/pets/lottery/PrizeLayers.h"
#include "ui/touch/Clickables.h"

using namespace Controller;
using namespace UI;
using namespace test;
using namespace dev::literals;
using Data::GiftData;
using Data::GiftType;

namespace {

class PetLottery : public PetScenario {
protected:
    PetLottery() {
        dev::scriptLottery(server);
        open(PetLotteryScene::create(_pet_id::Lion));
    }

    CardLayer& card(int tag) const { return *get("m_cardsLayer").childByTag<CardLayer>(tag); }
    std::size_t facesUp() const { return findAll("m_inSprite").size(); }
    std::size_t draws() const { return server.requests(ProtocolId::Lottery).size(); }

    // Waits a fixed 1.2 seconds so that the cards have finished turning before they are counted.
    void tapAndWatch(std::string_view button) {
        tap(button);
        wait(1.2f);
    }

    // Plays a whole draw up to OK. The prize is the number the server sends, and diamondsLeft
    // becomes the player's balance.
    void win(int tag, std::uint8_t prize, std::uint32_t diamondsLeft) {
        dev::drawCard(*this, server, tag, prize, diamondsLeft);
        tapAndWatch("m_btnOk");
    }
};

TEST_F(PetLottery, ThreeDrawsKeepEachPrizeOnItsCard) {
    EXPECT_EQ(textOf("m_costLabel"), "0");
    win(2, 5, 40);
    // After OK the other five cards show their faces too; drawing again turns them back and leaves
    // the won card open.
    EXPECT_EQ(facesUp(), 6u);
    EXPECT_EQ(player().getPetFoodCount(_pet_food_id::Cake), 4u);
    EXPECT_EQ(textOf("m_costLabel"), "10");

    tapAndWatch("m_btnOnceAgain");
    EXPECT_EQ(facesUp(), 1u);
    // A card that has already been won takes no further draw, so the count stays at 1.
    tapAndSettle(card(2));
    EXPECT_EQ(draws(), 1u);

    win(6, 4, 30);
    tapAndWatch("m_btnOnceAgain");
    win(1, 1, 10);
    EXPECT_EQ(card(2).getData(), GiftData(GiftType::PetFood, 35, 4));
    EXPECT_EQ(card(6).getData(), GiftData(GiftType::Item, 1, 3));
    EXPECT_EQ(card(1).getData(), GiftData(GiftType::Coin, 0, 500));
    EXPECT_EQ(player().getItemFreeCount(_item_id::HappyCandy), 3);
    // The balance comes from the last reply rather than from subtracting prices: the player began
    // with 15, and the replies said 40, 30 and 10.
    EXPECT_EQ(player().getDiamond(), 10);
    // Three draws are the limit, so the price and the button for another one are gone.
    EXPECT_EQ(find("m_costLabel"), nullptr);
    EXPECT_EQ(find("m_btnOnceAgain"), nullptr);

    tapAndSettle(get("m_btnOver"));
    EXPECT_FALSE(isAt<PetLotteryScene>());
    EXPECT_EQ(server.requests(ProtocolId::QuitLottery).size(), 1u);
}

TEST_F(PetLottery, ThePopUpTakesEveryTouchUntilOK) {
    dev::drawCard(*this, server, 1, 2, 20);
    tapAndSettle(card(6));
    tapAndSettle(get("onBtnCloseUpInside"));
    EXPECT_EQ(draws(), 1u);
    EXPECT_NE(find<OpenCardLayer>(), nullptr);
}

TEST_F(PetLottery, ShortOfDiamondsNothingIsSentOrBlocked) {
    win(1, 1, 4);
    tapAndWatch("m_btnOnceAgain");
    tapAndSettle(card(2));
    // The next draw costs 10 and 4 diamonds are left, so 6 are missing.
    EXPECT_TRUE(shows(localized("diamond_not_enough", 6)));
    EXPECT_FALSE(shows(localized("tip_doing_lottery")));
    EXPECT_EQ(draws(), 1u);
}

TEST_F(PetLottery, TheRetryOfARefusedDrawTurnsTheNewCard) {
    server.reply(ProtocolId::Lottery, wire(0_u8));
    tapAndSettle(card(1));
    EXPECT_TRUE(shows(localized("tip_request_failed")));

    // The refused draw was on card 1. The face that turns now must lie on card 4, which a
    // remembered first choice would get wrong.
    win(4, 6, 15);
    tapAndWatch("m_btnOnceAgain");
    // With exactly one face up, the lookup of m_inSprite below can mean no other card.
    ASSERT_EQ(facesUp(), 1u);
    EXPECT_TRUE(card(4).worldBounds().contains(get("m_inSprite").worldBounds().center()));
    EXPECT_EQ(card(4).getData(), GiftData(GiftType::PetFood, 41, 1));
}

TEST_F(PetLottery, AnUnknownPrizeOpensNoCard) {
    dev::drawCard(*this, server, 1, 99, 15);
    EXPECT_TRUE(shows(localized("tip_request_failed")));
    EXPECT_EQ(facesUp(), 0u);

    // The failed draw must not leave the scene waiting: the next card can still be drawn.
    win(2, 6, 5);
    EXPECT_EQ(card(2).getData(), GiftData(GiftType::PetFood, 41, 1));
}

TEST_F(PetLottery, DoesNotOpenWhenTheServerRefuses) {
    tapAndSettle(get("onBtnCloseUpInside"));
    server.reply(ProtocolId::StartLottery, wire(0_u8));
    open(PetLotteryScene::create(_pet_id::Lion));
    EXPECT_FALSE(isAt<PetLotteryScene>());
    EXPECT_TRUE(shows(localized("tip_get_start_pet_lottery_fail")));
}

using GiftCards = PetScenario;

// This suite uses the plain pet fixture, so no lottery is opened behind the layer.
TEST_F(GiftCards, AStagesLuckyDrawShowsItsGiftUntilOK) {
    show(engine::create<StageLuckyDrawLayer>(GiftData(GiftType::Diamond, 0, 12)));
    EXPECT_EQ(textOf("m_count"), "x12");
    tap(get<ClickedFrameSprite>());
    EXPECT_EQ(find<StageLuckyDrawLayer>(), nullptr);
}

TEST_F(GiftCards, AStillCardPicturesOnlyItems) {
    CardSprite& still = show(CardSprite::createFromLayout({GiftType::Coin, 0, 50}));
    EXPECT_EQ(textOf("m_count"), "x50");
    // A coin gift leaves the picture without a frame, and decorating the same card with an item
    // fills it in.
    EXPECT_EQ(get<engine::Sprite>("m_item").frame(), nullptr);
    still.decorate({GiftType::Item, 1, 2});
    EXPECT_NE(get<engine::Sprite>("m_item").frame(), nullptr);
}

} // namespace
