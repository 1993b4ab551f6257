/*
 * Plays the mail and tasks screens against a scripted game server and checks the rows, buttons,
 * red dots and requests that follow. A fixture launches an empty game, scripts the server's
 * replies and then opens a scene, or leaves that to the test. A reply has to be scripted before
 * the tap or press that asks for it, and scripting the same protocol again changes what the next
 * request gets. Some tests go through taps alone, while others call the layers and tables directly
 * to reach states that the scripted replies do not give.
 */
#include "dev/game/Mailbox.h"
#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "screens/social/mail/MailLayer.h"
#include "screens/social/mail/MailScene.h"
#include "screens/social/mail/SystemNotifyLayer.h"
#include "screens/social/tasks/TasksLayer.h"
#include "screens/social/tasks/TasksScene.h"
#include "support_game/Scenario.h"
#include "ui/popups/PopUpLayers.h"

#include <functional>

namespace {

using namespace dev;
using testing::ElementsAre;

// The server is a member, so it exists before the constructor's body launches the game. Derived
// fixtures script their replies after that launch.
class TabbedScreen : public test::Scenario {
protected:
    TabbedScreen() { launchEmpty(); }

    // The cast is to a reference, so a child with this tag that is no tab item throws instead of
    // passing for an unlit dot.
    bool hasRedDot(int tab) { return dynamic_cast<UI::TabItem&>(*get("m_tabsMenu").childByTag(tab)).isRedDotShown(); }
    bool isEnabled(std::string_view button) { return get<engine::Button>(button).isEnabled(); }

    test::GameServer server;
};

class Mailbox : public TabbedScreen {
protected:
    Mailbox() {
        scriptMailbox(server);
        server.reply(ProtocolId::SyncEconomySoap, wire(1_u8));
    }

    // A reply that the first page needs must be scripted before this call. The returned layer
    // belongs to the scene just opened, so the reference is of use only while that scene stands.
    UI::MailLayer& openTab(int tab) {
        open(engine::make<Controller::MailScene>());
        tapTab(*this, tab);
        return get<UI::MailLayer>();
    }
};

TEST_F(Mailbox, LeavingRefreshesTheMailStatistics) {
    openTab(1);
    // Without this check, a request sent on opening could pass for the one that leaving must send.
    EXPECT_THAT(server.requests(ProtocolId::MailsStatistical), testing::IsEmpty());
    press("onBtnBackUpInside");
    EXPECT_EQ(server.requests(ProtocolId::MailsStatistical).size(), 1u);
}

TEST_F(Mailbox, FriendsAreAnsweredOneByOneOrAllAtOnce) {
    server.reply(ProtocolId::RecvFriendGift, wire(1_u8, 0_u8));
    server.reply(ProtocolId::SendFriendGift, wire(1_u8));
    const auto& list = openTab(1).friendTable();

    tapText("搓澡大师");
    EXPECT_EQ(list.getSendMsgCount(), 1);
    press("m_btnFriendGetAll");
    // Taking all gifts leaves the one message that still waits for a gift to be sent, and that
    // message keeps the dot lit.
    EXPECT_EQ(list.records().size(), 1u);
    EXPECT_FALSE(isEnabled("m_btnFriendGetAll"));
    EXPECT_TRUE(hasRedDot(1));

    press("m_btnFriendSendAll");
    // The tap on the single row sent the payload that ends in 2, and the button for all sent the
    // one that ends in 0.
    EXPECT_THAT(server.payloads(ProtocolId::SendFriendGift), ElementsAre(wire(7_u32, 2_u32), wire(7_u32, 0_u32)));
    EXPECT_FALSE(hasRedDot(1));
    EXPECT_TRUE(find("m_noResult"));
}

TEST_F(Mailbox, AnOpenedMailGivesItsRewardsOrIsDeleted) {
    const auto& mail = openTab(2);
    // The text holds a "%s", so code that used it as a format would look for an argument that
    // nobody gives.
    server.reply(ProtocolId::MailDetail, wire(1_u8, 3_u8, 0_u16, kMailTime, "100%s", mailRewards()));
    server.reply(ProtocolId::MailsRewards, wire(1_u8, mailRewards()));
    tapText("开业大礼包");
    EXPECT_EQ(get<UI::SystemNotifyLayer>().getGiftsText(), "::coin::x500::soap::x5");
    EXPECT_FALSE(find("m_btnDelete"));
    press("m_btnReceive");
    EXPECT_FALSE(find<UI::SystemNotifyLayer>());
    EXPECT_EQ(mail.giftTable().getSystemMailCount(), 2);

    // This letter comes with 0 rewards, so it offers deletion instead of receipt. The deletion is
    // answered through MailsRewards too, here with an empty list.
    server.reply(ProtocolId::MailDetail, wire(1_u8, 4_u8, 0_u16, kMailTime, "Hello", 0_u8));
    server.reply(ProtocolId::MailsRewards, wire(1_u8, 0_u8));
    tapText("锅炉检修通知");
    press("m_btnDelete");
    EXPECT_THAT(texts(), testing::Contains(localized("delete_mail_success")));
    EXPECT_EQ(mail.systemTable().getSystemMailCount(), 1);
}

TEST_F(Mailbox, AnOpenedMailListsOnlyTheRewardsItCanShow) {
    using Data::GiftType;
    Data::MailSystemItem letter;
    letter.content = "Hello";
    // Of the seven gifts three are listed. Item 30 is left out despite its count of 1, item 2 and
    // the coins are left out at 0, and the friend limit is left out at 5. Pet food 31 stays even
    // at 0, which gives "x0", and then come item 2 with 4 and the diamonds with 3.
    letter.gifts = {{GiftType::Item, 30, 1},      {GiftType::Item, 2, 0}, {GiftType::PetFood, 31, 0},
                    {GiftType::Coin, 0, 0},       {GiftType::Item, 2, 4}, {GiftType::Diamond, 0, 3},
                    {GiftType::FriendLimit, 0, 5}};
    auto& withGifts = show(UI::SystemNotifyLayer::createFromLayoutIfPresent(letter));
    EXPECT_EQ(withGifts.getGiftsText(), "::food_31::x0::item_2::x4::diamond::x3");
    EXPECT_TRUE(find("m_btnReceive"));
    EXPECT_FALSE(find("m_btnDelete"));
    // The first letter has to go, or the searches below could find its receive button.
    withGifts.removeFromParent();

    letter.gifts.clear();
    show(UI::SystemNotifyLayer::createFromLayoutIfPresent(letter));
    const std::string shown = get<UI::PopUpLabel>("m_content").string();
    EXPECT_THAT(shown, testing::StartsWith("Hello\n")) << "and then an empty line";
    EXPECT_EQ(std::ranges::count(shown, '\n'), 2);
    EXPECT_TRUE(find("m_btnDelete"));
    EXPECT_FALSE(find("m_btnReceive"));
}

TEST_F(Mailbox, TakingAllRewardsLeavesTheLetters) {
    server.reply(ProtocolId::OnekeyMailsRewards, wire(1_u8, mailRewards()));
    openTab(2);
    press("onBtnGetAllSysMsgUpInside");
    // The mail with rewards leaves the list, while the notice without them stays to be read.
    EXPECT_FALSE(shows("开业大礼包"));
    EXPECT_TRUE(shows("锅炉检修通知"));
}

TEST_F(Mailbox, ARefusalOrAnUnknownPetOpensNothing) {
    openTab(2);
    server.reply(ProtocolId::MailDetail, wire(0_u8));
    tapText("宠物饿了");
    EXPECT_FALSE(find<UI::SystemNotifyLayer>());

    server.reply(ProtocolId::MailDetail, wire(1_u8, 2_u8, 8_u16, kMailTime, "", 0_u8));
    // Tapping the same title again also shows that a refusal keeps the mail in its list. The
    // accepted reply below, whose pet is unknown, takes it out.
    tapText("宠物饿了");
    EXPECT_TRUE(isAt<Controller::MailScene>());
    EXPECT_FALSE(shows("宠物饿了"));
}

TEST_F(Mailbox, TheShowMoreRowAppendsTheNextPage) {
    Bytes page = wire(1_u8, 21_u8);
    // Each pass puts the bytes so far in front of the new message, so the two header bytes,
    // success and a count of 21, stay first.
    for (std::uint32_t id = 1; id <= 21; ++id)
        page = wire(page, id, 1_u8, 0_u8, kMailTime, id, "Ann", "");
    server.reply(ProtocolId::UnreaderMessage, page);
    auto& list = openTab(1).friendTable();
    auto& table = get<engine::TableView>();
    const auto rowCount = [&list, &table] { return static_cast<engine::TableDataSource&>(list).numberOfCells(table); };
    EXPECT_EQ(rowCount(), 24) << "two gaps, 21 messages and show more";

    // Offset 0 is the bottom of the list, where the row to tap is; the top is at minOffset.
    table.setContentOffset({0, 0});
    tap(get<UI::ShowMoreCell>());
    settle();
    // Opening the tab has already asked for a page, so only the last payload belongs to the tap.
    EXPECT_EQ(server.payloads(ProtocolId::UnreaderMessage).back(), wire(7_u32, 2_u8, 20_u8));
    // The server answers with the same 21 messages, and all are appended: rows are not matched by
    // id, so 21 becomes 42.
    EXPECT_EQ(list.records().size(), 42u);

    // Pages are told apart by number. Page 2 has come through the tap, so even a message with a
    // new id is dropped, and the rows stay at 42 and the three others.
    list.setData(2, {Data::MailFriendItem{.messageId = 99, .direction = 1}});
    EXPECT_EQ(list.records().size(), 42u) << "a page that has come before";
    EXPECT_EQ(rowCount(), 45);
}

TEST_F(Mailbox, EachTableRefreshesItsOwnTabAndTheEmptyBoxFollowsTheTabOnShow) {
    auto& mail = openTab(2);
    // Empties the friend table without refreshing its tab, so the dot stays lit until
    // refreshFriendTable runs.
    mail.friendTable().removeAllRecvData();
    mail.friendTable().removeAllSendData();
    mail.refreshSystemTable();
    EXPECT_TRUE(hasRedDot(1)) << "not the friend tab's";
    EXPECT_TRUE(hasRedDot(2));

    mail.refreshFriendTable();
    EXPECT_FALSE(hasRedDot(1));
    EXPECT_FALSE(find("m_noResult")) << "the system tab has mail";
    mail.switchToTab(1);
    EXPECT_TRUE(find("m_noResult"));
    EXPECT_FALSE(isEnabled("m_btnFriendGetAll"));
    // No tab has the number 9, so no list is on show and the empty box must go as well.
    mail.switchToTab(9);
    EXPECT_FALSE(find("m_noResult"));
}

TEST_F(Mailbox, RemovingAMessageOrAMailTakesOnlyItsFirstRow) {
    auto& friends = openTab(1).friendTable();
    // The opening page already holds one message with id 1, so 21 copies make 22.
    friends.setData(2, std::vector(21, Data::MailFriendItem{.messageId = 1, .direction = 1}));
    const auto copiesOfFirst = [&friends] {
        return std::ranges::count(friends.records(), 1u, &Data::MailFriendItem::messageId);
    };
    ASSERT_EQ(copiesOfFirst(), 22);
    friends.removeData(1);
    EXPECT_EQ(copiesOfFirst(), 21);

    // A friend message that is not there still sends the list back to its top; a mail does not.
    auto& friendList = get<engine::TableView>();
    // If the top were at 0 too, the check after the removal would hold without any scrolling.
    ASSERT_NE(friendList.minOffset().y, 0);
    friendList.setContentOffset({0, 0});
    friends.removeData(99);
    EXPECT_EQ(friendList.contentOffset().y, friendList.minOffset().y);

    tapTab(*this, 2);
    auto& mails = get<UI::MailLayer>().systemTable();
    Data::MailSystemItem letter;
    letter.id = 2;
    letter.key = 9;
    mails.setData(2, std::vector(21, letter));
    const auto copiesOfLetter = [&mails] {
        // A mail is matched by id and key together, unlike a friend message, which goes by its id
        // alone.
        return std::ranges::count_if(mails.records(), [](const auto& mail) { return mail.id == 2 && mail.key == 9; });
    };
    ASSERT_EQ(copiesOfLetter(), 22);
    mails.removeData(2, 9);
    EXPECT_EQ(copiesOfLetter(), 21);
    auto& mailList = get<engine::TableView>();
    mailList.setContentOffset({0, 0});
    mails.removeData(99, 9);
    EXPECT_EQ(mailList.contentOffset().y, 0);
}

TEST_F(Mailbox, RemovingEveryRowOfAKindSendsTheListBackToItsTopEvenWhenNoneWent) {
    using Message = Data::MailFriendItem;
    using Data::StructMessage;
    // The second call finds nothing left of its kind, so a move to the top then cannot come from a
    // removed row. The ASSERT leaves only this lambda, not the whole test.
    const auto removeTwice = [this](const std::function<void()>& removeAll) {
        removeAll();
        auto& list = get<engine::TableView>();
        ASSERT_NE(list.minOffset().y, 0);
        list.setContentOffset({0, 0});
        removeAll();
        EXPECT_EQ(list.contentOffset().y, list.minOffset().y);
    };

    auto& friends = openTab(1).friendTable();
    friends.setData(2, std::vector(21, Message{.messageId = 1, .direction = StructMessage::kGiftWanted}));
    removeTwice([&friends] { friends.removeAllRecvData(); });
    // Page 3, because page 2 has been taken above and would be ignored.
    friends.setData(3, std::vector(21, Message{.messageId = 2, .direction = StructMessage::kGiftWaiting}));
    removeTwice([&friends] { friends.removeAllSendData(); });
    EXPECT_EQ(friends.getSendMsgCount(), 0);
    // Only the rows to be sent went; the 21 from page 3 still count as received.
    EXPECT_EQ(friends.getRecvMsgCount(), 21);

    tapTab(*this, 2);
    auto& mails = get<UI::MailLayer>().systemTable();
    mails.setData(2, std::vector(21, Data::MailSystemItem{}));
    removeTwice([&mails] { mails.removeAllData(); });
}

class Tasks : public TabbedScreen {
protected:
    // The replies are scripted before the scene opens, so its lists have answers from the start.
    Tasks() {
        scriptTasks(server);
        open(engine::make<Controller::TasksScene>());
    }
};

TEST_F(Tasks, AClaimPutsOutTheRedDot) {
    EXPECT_TRUE(shows("3/5"));
    EXPECT_TRUE(hasRedDot(1));
    server.reply(ProtocolId::CompleteTasks, wire(1_u8));
    press("m_btnGetReward");
    EXPECT_THAT(server.payloads(ProtocolId::CompleteTasks), ElementsAre(wire(7_u32, 1_u8, 1_u16)));
    // A successful claim disables its button, and with no other daily claim waiting the dot goes
    // out.
    EXPECT_FALSE(isEnabled("m_btnGetReward"));
    EXPECT_FALSE(hasRedDot(1));

    tapTab(*this, 2);
    EXPECT_TRUE(find("m_mainTaskNoResult"));
}

// A main task that waits lights the main tab's dot, and claiming it puts out that dot while the daily tab's, whose
// claim still waits, stays lit.
TEST_F(Tasks, SwitchToTableShowsOneListAndAMainClaimPutsOutOnlyTheMainDot) {
    auto& tasks = get<UI::TasksLayer>();
    tasks.switchToTable(2);
    EXPECT_TRUE(find("m_mainTaskNoResult"));
    EXPECT_FALSE(find("m_dailyTaskNoResult"));

    Data::TaskItem waiting;
    waiting.kind = 2;
    waiting.taskId = 9;
    // Progress that has reached its target with the reward not yet taken is what lights the dot.
    waiting.progress = 1;
    waiting.target = 1;
    tasks.setMainTasks({waiting});
    EXPECT_TRUE(hasRedDot(1));
    EXPECT_TRUE(hasRedDot(2));
    // The table holds its task from setMainTasks, so the change reaches the screen through
    // completeTask.
    waiting.rewardTaken = true;
    tasks.completeTask(waiting);
    EXPECT_FALSE(hasRedDot(2));
    EXPECT_TRUE(hasRedDot(1)) << "the daily claim still waits";
    tasks.switchToTable(1);
    EXPECT_TRUE(shows("3/5"));
}

TEST_F(Tasks, ALostClaimCanBeRepeatedButARefusedOneCannot) {
    // A lost answer shows the time-out message and leaves the claim open, so the second press can
    // send it again. An answer of 0 is final: it shows the failure text and disables the button.
    server.hangUpOn(ProtocolId::CompleteTasks);
    press("m_btnGetReward");
    EXPECT_TRUE(shows(WebSocketNS::ErrorData::timeOut().message));

    server.reply(ProtocolId::CompleteTasks, wire(0_u8));
    press("m_btnGetReward");
    EXPECT_TRUE(shows(localized("get_rewards_fail")));
    EXPECT_FALSE(isEnabled("m_btnGetReward"));
}

} // namespace
