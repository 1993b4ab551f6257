/*
 * Plays the friends scene through its own buttons against a scripted server and judges it by the
 * requests recorded, the texts shown and the state of the controls. Replies are scripted before
 * the press that makes the game ask for them. Most tests start with openTab; the one about a lost
 * connection scripts and opens the scene itself, because there the scene must not appear. The
 * payloads the server keeps also prove the negative cases, where a press must send nothing.
 */
#include "dev/game/Friends.h"

#include "engine/controls/EditBox.h"
#include "korvlib/text/StringHelper.h"
#include "online/protocol/ErrorData.h"
#include "player/GlobalData.h"
#include "screens/shop/Gifts.h"
#include "screens/social/friends/FriendCells.h"
#include "screens/social/friends/FriendInviteScene.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "support_game/Scenario.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/widgets/Badges.h"

using namespace Controller;
using namespace UI;
using namespace test;
using namespace dev::literals;
using dev::ProtocolId;
using dev::wire;
using engine::Button;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Friends : public Scenario {
protected:
    Friends() { launchEmpty(); }

    // The server is scripted before the scene is created, so that the scene's first requests
    // already find their answers. The row count is passed twice and so sizes the recommendations
    // and the waiting requests alike.
    void openTab(int tag, std::uint8_t rows, std::uint16_t friendCount = 12) {
        dev::scriptFriends(server, rows, rows, friendCount);
        open(FriendInviteScene::create());
        tap(tab(tag));
    }

    // The tap on the last child comes first so that text from an earlier search does not stay in
    // the box: after six rejected texts, typing 12ab still searches for 12.
    void search(std::string_view text) {
        tap(*get("m_nodeEtbSearch").children().back());
        tap("m_nodeEtbSearch");
        type(text);
        press("m_btnSearch");
    }

    // The cast is to a reference, so a child of another type throws std::bad_cast at once instead
    // of yielding a null tab.
    TabItem& tab(int tag) const { return dynamic_cast<TabItem&>(*get("m_tabsMenu").childByTag(tag)); }
    bool isEnabled(std::string_view name) const { return get<Button>(name).isEnabled(); }

    GameServer server;
};

TEST_F(Friends, OnlyAPositiveNumberIsSearchedFor) {
    openTab(1, 2);
    // The two long numbers do not fit in 32 bits, whose maximum is 4294967295. Cut down to 32
    // bits, 4294967297 would become 1 and pass for a valid number.
    for (const char* text : {"", "0", "abc", "-5", "9999999999", "4294967297"}) {
        // The tip is the same for each text, so the one from the previous round must go first or
        // it would satisfy the check below.
        scene().hideTipsNow();
        search(text);
        EXPECT_TRUE(shows(localized("tip_search_friend_result_4"))) << text;
    }
    EXPECT_THAT(server.payloads(ProtocolId::SearchFriend), IsEmpty());

    // Digits before the first letter are enough: 12ab is sent as 12. The answer 2 finds nobody,
    // and the two recommendations stay in the list.
    server.reply(ProtocolId::SearchFriend, wire(2_u8));
    search("12ab");
    EXPECT_THAT(server.payloads(ProtocolId::SearchFriend), ElementsAre(wire(7_u32, 12_u32)));
    EXPECT_TRUE(shows(localized("tip_search_friend_result_2")));
    EXPECT_EQ(findAll<InviteFriendCell>().size(), 2u);
}

TEST_F(Friends, AFoundPlayerReplacesTheRecommendationsAndCanBeInvitedOnce) {
    openTab(1, 2);
    // The player has two numbers here: 12 is shown as the ID, while 55 is what the invitation must
    // carry. Different values reveal a mix-up.
    server.reply(ProtocolId::SearchFriend, wire(1_u8, 55_u32, 12_u32, 900_u32, "Ann", ""));
    search("12");
    EXPECT_EQ(findAll<InviteFriendCell>().size(), 1u);
    EXPECT_EQ(textOf("m_idLabel"), "ID:12");
    EXPECT_EQ(textOf("m_commenLabel"), "最高分:900");

    server.reply(ProtocolId::AddFriends, wire(1_u8));
    press("m_btnInvite");
    // The second press must be swallowed: the check below accepts exactly one request.
    press("m_btnInvite");
    EXPECT_THAT(server.payloads(ProtocolId::AddFriends), ElementsAre(wire(7_u32, 55_u32)));

    press("onBtnChangeUpInside");
    EXPECT_EQ(findAll<InviteFriendCell>().size(), 2u);
    // A button switched off by the invitation must not stay off when the recommendations return.
    for (const Button* invite : findAll<Button>("m_btnInvite"))
        EXPECT_TRUE(invite->isEnabled());
}

TEST_F(Friends, AcceptingTheLastRequestEmptiesTheTab) {
    openTab(3, 1);
    EXPECT_TRUE(tab(3).isRedDotShown());
    EXPECT_EQ(find("m_noResult"), nullptr);

    server.reply(ProtocolId::VerifyAddFriends, wire(1_u8));
    // The friend count comes from this reply and not from the 12 the scene was opened with: 13 and
    // 20 are shown as 13/20.
    server.reply(ProtocolId::GetFriendsLimit, wire(1_u8, 13_u16, 20_u16, 10_u16, 5_u16));
    press("m_btnAgree");
    EXPECT_THAT(server.payloads(ProtocolId::VerifyAddFriends), ElementsAre(wire(7_u32, 201_u32, 1_u8)));
    EXPECT_TRUE(shows(localized("tip_add_friend_result_1", "泡泡小鸭")));
    EXPECT_TRUE(shows("13/20"));
    EXPECT_TRUE(Data::GlobalData::sharedGlobalData().getNeedToRefreshFriendRank());
    EXPECT_EQ(find<NewFriendCell>(), nullptr);
    EXPECT_NE(find("m_noResult"), nullptr);
    EXPECT_FALSE(tab(3).isRedDotShown());
    // The expression is false only if both buttons are disabled, since nothing is left to answer.
    EXPECT_FALSE(isEnabled("m_agreeNewFriendsAll") || isEnabled("m_denyNewFriendsAll"));
}

TEST_F(Friends, AtTheLimitMoreRoomIsOfferedButRefusingStillWorks) {
    // With 20 friends the limit is already reached, so agreeing opens an offer and sends no answer
    // to the request.
    openTab(3, 2, 20);
    // The rows share their button names, so the buttons are collected here to tap and check the
    // first row's own button later.
    const auto refuseButtons = findAll<Button>("m_btnRefuse");
    press("m_btnAgree");
    EXPECT_THAT(server.payloads(ProtocolId::VerifyAddFriends), IsEmpty());

    // The last value is the new limit: 25 turns the display into 20/25.
    server.reply(ProtocolId::IncreaseFriendsLimit, wire(1_u8, 100_u32, 5_u32, 25_u16));
    press("m_btnYes");
    EXPECT_TRUE(shows("20/25"));

    server.reply(ProtocolId::VerifyAddFriends, wire(0_u8));
    tap(*refuseButtons.front());
    settle();
    // A single answer, ending in 0 for a refusal, also shows that buying room did not send the
    // earlier acceptance by itself. The button stays disabled although the request failed.
    EXPECT_THAT(server.payloads(ProtocolId::VerifyAddFriends), ElementsAre(wire(7_u32, 201_u32, 0_u8)));
    EXPECT_TRUE(shows(localized("tip_request_failed")));
    EXPECT_FALSE(refuseButtons.front()->isEnabled());
}

TEST_F(Friends, AllRequestsAreAnsweredWithoutCounting) {
    // The list is full, yet accepting all is still sent: here the server judges the limit, and its
    // answer 2 brings up the offer.
    openTab(3, 3, 20);
    server.reply(ProtocolId::OneKeyVerifyAddFriends, wire(2_u8));
    press("m_agreeNewFriendsAll");
    EXPECT_NE(find<ConfirmLayer>(), nullptr);
    // One request came from opening the tab, the second from reloading the list after the answer.
    EXPECT_EQ(server.requests(ProtocolId::FriendRequestList).size(), 2u);
    press("m_btnNo");

    server.reply(ProtocolId::OneKeyVerifyAddFriends, wire(1_u8));
    press("m_denyNewFriendsAll");
    EXPECT_THAT(server.payloads(ProtocolId::OneKeyVerifyAddFriends), ElementsAre(wire(7_u32, 1_u8), wire(7_u32, 0_u8)));
    EXPECT_EQ(find<NewFriendCell>(), nullptr);
}

TEST_F(Friends, InvitationCodesAreRedeemedAndShared) {
    openTab(2, 0);
    EXPECT_EQ(textOf("m_labelInvite"), "20480517");
    // Discards the calls made so far, so that only the share is left to compare.
    phone.takeCalls();
    server.reply(ProtocolId::Mission, wire(1_u8));
    press("onBtnSinaWBUnInside");
    EXPECT_THAT(phone.takeCalls(), ElementsAre(testing::AllOf(HasSubstr("share(3"), HasSubstr("20480517"))));
    // Stands for the platform reporting a finished share, which is what makes the game send the
    // mission request.
    Utils::ShareHelper::shareInstance().onShareSuccess(3);
    server.waitFor(ProtocolId::Mission);

    // The box is still empty, so only a tip may appear. The single payload checked further down
    // confirms that this press sent nothing.
    press("onBtnGetRewardUpInside");
    EXPECT_TRUE(shows(localized("tip_invalid_invitation_code")));

    server.reply(ProtocolId::InviteReward, wire(1_u8, 1_u8, 3_u8, 0_u16, 500_u16));
    server.reply(ProtocolId::SyncEconomySoap, wire(0_u8));
    tap("m_nodeEtbInvite");
    type("314");
    press("onBtnGetRewardUpInside");
    EXPECT_THAT(server.payloads(ProtocolId::InviteReward), ElementsAre(wire(7_u32, 314_u32)));
    EXPECT_NE(find<GiftAlertLayer>(), nullptr);
}

TEST_F(Friends, AnAvatarOpensTheProfileFromWhichAFriendIsDeleted) {
    openTab(1, 2);
    // The flag decides whether the profile belongs to a friend: with false there is no delete
    // button, with true there is one.
    dev::scriptProfile(server, false);
    press("m_avatarSprite");
    wait(1);
    EXPECT_THAT(server.payloads(ProtocolId::PlayerDetailInfo), ElementsAre(wire(7_u32, 102_u32)));
    EXPECT_EQ(textOf("m_highestScore"), "321600");
    EXPECT_EQ(textOf("m_bronzeCount"), "x0");
    EXPECT_EQ(textOf("m_coinPercent"), "35%");
    EXPECT_EQ(find("m_btnDelete"), nullptr);
    press("m_btnBack");

    dev::scriptProfile(server, true);
    press("m_avatarSprite");
    wait(1);
    press("m_btnDelete");
    // Declining must leave the profile open and send nothing, because the next press uses the same
    // delete button.
    press("m_btnNo");
    EXPECT_THAT(server.payloads(ProtocolId::DeleteFriend), IsEmpty());

    server.reply(ProtocolId::DeleteFriend, wire(1_u8));
    server.reply(ProtocolId::SyncEconomy, wire(1_u8, 100_u32, 5_u32));
    press("m_btnDelete");
    press("m_btnYes");
    EXPECT_THAT(server.payloads(ProtocolId::DeleteFriend), ElementsAre(wire(7_u32, 102_u32)));
    EXPECT_TRUE(shows(localized("tip_delete_friend_success")));
    EXPECT_EQ(find<PlayerInfoLayer>(), nullptr);
}

TEST_F(Friends, ARefusedProfileLeavesTheSceneUsable) {
    openTab(1, 2);
    server.reply(ProtocolId::PlayerDetailInfo, wire(0_u8));
    press("m_avatarSprite");
    EXPECT_TRUE(shows(localized("tip_request_failed")));
    press("onBtnChangeUpInside");
    // The first request came from opening the tab. The second shows that the button still works
    // after the refused profile.
    EXPECT_EQ(server.requests(ProtocolId::FriendRecommendList).size(), 2u);
}

TEST_F(Friends, LeavingRefreshesTheUnreadMessages) {
    openTab(1, 0);
    // Counted beforehand because such requests may already have been made; only one more than this
    // proves that leaving caused it.
    const std::size_t before = server.requests(ProtocolId::FriendMessageStatistical).size();
    press("onBtnBackUpInside");
    EXPECT_FALSE(isAt<FriendInviteScene>());
    server.waitFor(ProtocolId::FriendMessageStatistical, before + 1);
}

TEST_F(Friends, ALostConnectionKeepsTheSceneShut) {
    dev::scriptFriends(server, 2, 2, 12);
    // Follows the full script, so that the other requests are answered and this one failure alone
    // keeps the scene from opening.
    server.hangUpOn(ProtocolId::GetFriendsLimit);
    open(FriendInviteScene::create());
    EXPECT_FALSE(isAt<FriendInviteScene>());
    EXPECT_TRUE(shows(WebSocketNS::ErrorData::timeOut().message));
}

} // namespace
