/*
 * Opens the layer that asks friends for soap from the first offer of the soap market, with a
 * scripted server handing out the pages of friends. The tests tick friends up to the limit, send
 * the request, page through a long list, and close the layer while an answer is still due. Replies
 * are set before the tap that causes the request.
 */
#include "ShopScenario.h"
#include "engine/controls/Button.h"
#include "screens/shop/markets/MarketScenes.h"
#include "screens/social/gifts/AskForGiftLayer.h"
#include "ui/tables/Tables.h"

using namespace test;
using namespace dev::literals;
using dev::friendsToAsk;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AskForGift : public ShopScenario {
protected:
    void openWith(const dev::Bytes& page) {
        server.reply(ProtocolId::AskForGiftList, page);
        openMarket(Controller::Market::Soap);
        tapOffer(0);
    }

    void tapFriend(std::size_t index) { tap(*findAll("m_avatarSprite").at(index)); }
    bool counts(int count, int limit) const { return shows(localized("askforlayer_gift", count, limit)); }
    bool canSend() const { return get<engine::Button>("m_btnSend").isEnabled(); }
    int rowCount() const { return get<UI::FriendGridViewLayer>().numberOfCells(get<engine::TableView>()); }

    void showMore(const dev::Bytes& page) {
        server.reply(ProtocolId::AskForGiftList, page);
        // An offset of zero brings the end of the list into view, where the cell to tap is.
        get<engine::TableView>().setContentOffset({});
        tap(get<UI::ShowMoreCell>());
        settle();
    }
};

TEST_F(AskForGift, SendsTheTickedFriendsUpToTheLimit) {
    // Six friends from uid 100, one of them already asked, with a limit of 3.
    openWith(friendsToAsk(100, 6, 1, 3));
    EXPECT_EQ(findAll<UI::FriendInfoCell>().size(), 6u);
    EXPECT_EQ(findAll("m_maskSprite").size(), 1u);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Amel", "泡", "Bo"}));
    press("m_btnSend");
    EXPECT_THAT(server.requests(ProtocolId::AskForGift), IsEmpty());

    // Friend 0 is masked and cannot be ticked but already counts as one. Friends 5 and 1 bring the
    // count to 3, so the tap on 2 is refused.
    for (const std::size_t index : {0, 5, 1, 2})
        tapFriend(index);
    EXPECT_TRUE(counts(3, 3));
    tapFriend(1);
    EXPECT_TRUE(counts(2, 3));
    tapFriend(3);

    server.reply(ProtocolId::AskForGift, wire(1_u8));
    // A successful request loads the first page again, now with three masked friends, so this
    // reply must be ready too.
    server.reply(ProtocolId::AskForGiftList, friendsToAsk(100, 6, 3, 3));
    press("m_btnSend");
    // Friend 1 was unticked and 3 took the free place. The uids go out in list order, 103 before
    // 105, not in the order of the taps.
    EXPECT_THAT(server.payloads(ProtocolId::AskForGift), ElementsAre(wire(7_u32, 0_u8, 2_u8, 103_u32, 105_u32)));
    const auto firstPage = wire(7_u32, 0_u8, 1_u8, 30_u8);
    EXPECT_THAT(server.payloads(ProtocolId::AskForGiftList), ElementsAre(firstPage, firstPage));
    EXPECT_TRUE(shows(localized("tip_ask_for_success")));
    EXPECT_EQ(findAll("m_maskSprite").size(), 3u);
    EXPECT_THAT(findAll("m_checkIcon"), IsEmpty());
}

TEST_F(AskForGift, EveryPageIsAddedUntilOneIsEmpty) {
    openWith(friendsToAsk(100, 30));
    for (const std::uint32_t firstUid : {130, 160, 190})
        showMore(friendsToAsk(firstUid, 30));
    // 120 friends at five to a row fill 24 rows, and the row for showing more is the 25th.
    EXPECT_EQ(rowCount(), 25);

    showMore(friendsToAsk(220, 0));
    EXPECT_EQ(server.payloads(ProtocolId::AskForGiftList).back(), wire(7_u32, 0_u8, 5_u8, 30_u8));
    EXPECT_EQ(find<UI::ShowMoreCell>(), nullptr);
    // An empty page says there are no friends only when none came before it.
    EXPECT_EQ(find("m_noResult"), nullptr);
    EXPECT_TRUE(canSend());
}

TEST_F(AskForGift, IsModalAndSaysWhenThereAreNoFriends) {
    openWith(friendsToAsk(100, 0));
    EXPECT_NE(find("m_noResult"), nullptr);
    EXPECT_FALSE(canSend());
    EXPECT_TRUE(counts(0, 10));

    // The market's own back button and offer lie behind the layer, so neither tap may reach them.
    press("onBtnBackUpInside");
    tapOffer(0);
    EXPECT_EQ(findAll<UI::AskForGiftLayer>().size(), 1u);
    press("m_btnClose");
    EXPECT_EQ(find<UI::AskForGiftLayer>(), nullptr);
    EXPECT_TRUE(isAt<Controller::SoapMarketScene>());
}

TEST_F(AskForGift, AReplyAfterClosingReachesNobody) {
    openWith(friendsToAsk(100, 2));
    server.staySilent(ProtocolId::AskForGift);
    tapFriend(0);
    tap("m_btnSend");
    const auto request = server.waitFor(ProtocolId::AskForGift);
    tap("m_btnClose");
    frames();

    server.answer(request, wire(1_u8));
    settle();
    EXPECT_FALSE(shows(localized("tip_ask_for_success")));
    // The one request is from opening; a success handled after closing would have asked for the
    // list again.
    EXPECT_EQ(server.requests(ProtocolId::AskForGiftList).size(), 1u);
}

} // namespace
