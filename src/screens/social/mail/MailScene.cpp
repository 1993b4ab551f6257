/*
 * Connects the mailbox's tables to the server. A touch on a row or a call for more rows starts a
 * request on a client of its own, and the reply's slot changes the tables and then has the layer
 * refresh. The lists are first asked for on entering, after initUI has built the layer that the
 * slots use. Opening a gift or message mail takes two rounds: its detail brings up a notice, and
 * the notice's event sends the request whose reply removes the row and the notice. A pet mail
 * leads to the feeding scene instead.
 */
#include "screens/social/mail/MailScene.h"

#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/MailClient.h"
#include "online/config/ConfigLoaders.h"
#include "player/GlobalData.h"
#include "screens/pets/feeding/PetFeedScene.h"
#include "screens/shop/Gifts.h"
#include "screens/social/mail/MailLayer.h"
#include "screens/social/mail/SystemNotifyLayer.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/shared/ClickSound.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

using namespace Data;

namespace {

// Sent in place of a message id to mean all of them. The reply brings the same value back, and the
// slots then clear every row of that kind.
constexpr std::uint32_t kAllMessages = 0;
constexpr int kNoticeZOrder = 100;
// Lets getMailsRewardsSlot find the open notice again, as the scene keeps no pointer to it.
constexpr engine::Tag kNoticeTag = 100;

// Builds one GiftData from each StructGift, in the same order; no gifts give an empty list.
std::vector<GiftData> toGiftData(const std::vector<StructGift>& gifts) {
    return std::vector<GiftData>(gifts.begin(), gifts.end());
}

// The inner braces fill the MailItem base and the rest fill kind, extra and gifts, all by
// position, so the order must follow the fields in MailItems.h. The reply's subId becomes the key
// and its petId the extra. The gifts stay empty until the mail is opened.
std::vector<MailSystemItem> toMailItems(const StructMailSystem& reply) {
    std::vector<MailSystemItem> mails;
    for (const StructMail& row : reply.mails)
        mails.push_back({{row.mailId, row.subId, row.time, row.title, row.content}, row.type, row.petId, {}});
    return mails;
}

} // namespace

// What the player read may have changed the counts; a scene that never opened changed nothing.
MailScene::~MailScene() {
    if (wasEntered())
        GlobalData::sharedGlobalData().postMailsStatistica();
}

void MailScene::bind(engine::LayoutBinder& layout) {
    layout.member("m_topBarLayer", m_topBarLayer);
    layout.member("m_mainLayer", m_mainLayer);
    layout.handler("onBtnSendAllFriMsgUnInside", UI::withClickSound(this, &MailScene::onBtnSendAllFriMsgUnInside));
    layout.handler("onBtnGetAllFriMsgUnInside", UI::withClickSound(this, &MailScene::onBtnGetAllFriMsgUnInside));
    layout.handler("onBtnGetAllSysMsgUpInside", UI::withClickSound(this, &MailScene::getOnekeyMailsRewards));
    layout.handler("onBtnBackUpInside", this, &MailScene::onBtnBackUpInside);
    // The listed tags are the tab numbers, and onMenuSlected hands the item's tag straight to
    // switchToTab. It plays the click sound itself, so it isn't wrapped like the buttons above.
    layout.handler("onMenuSlected", this, &MailScene::onMenuSlected,
                   {UI::MailLayer::kFriendTab, UI::MailLayer::kSystemTab, UI::MailLayer::kGiftTab});
}

// The layer must exist before its tables' events can be connected. System and gift rows share
// getMailDetail, but each table loads more through its own method, because the server is asked for
// a different list.
void MailScene::initUI() {
    m_mailLayer = UI::MailLayer::createFromLayoutWithOwner(this);
    addChild(m_mailLayer);

    m_mailLayer->friendTable().touchedEvent.connect(this, &MailScene::onFriendCellTouchedSlot);
    m_mailLayer->friendTable().avatarEvent.connect(this, &MailScene::onAvatarTouchededSlot);
    m_mailLayer->friendTable().loadMoreEvent.connect(this, &MailScene::getMailFriendList);
    m_mailLayer->systemTable().touchedEvent.connect(this, &MailScene::getMailDetail);
    m_mailLayer->systemTable().loadMoreEvent.connect(this, &MailScene::getMailSystemList);
    m_mailLayer->giftTable().touchedEvent.connect(this, &MailScene::getMailDetail);
    m_mailLayer->giftTable().loadMoreEvent.connect(this, &MailScene::getMailGiftList);

    // The tables have no rows yet, so this also shows the picture of an empty box until the first
    // friend list arrives.
    m_mailLayer->switchToTab(UI::MailLayer::kFriendTab);
    raiseInitUIDoneEvent();
}

// The scene opens with its lists empty, so it asks for them only once it is on screen.
void MailScene::onFirstEnter() {
    // Pages count from 1. The three requests go out together, and each tab fills when its own
    // reply comes.
    getMailFriendList(1);
    getMailSystemList(1);
    getMailGiftList(1);
}

// Gives each request its own client, so a slot connected for one reply isn't called for another
// request. Callers connect their reply event first and post afterwards.
Model::MailClient& MailScene::newClient() {
    auto* client = engine::make<Model::MailClient>();
    client->errorEvent.connect(this, [this](const WebSocketNS::ErrorData& error) {
        // Other errors show no tip here, and the rows stay as they were.
        if (error.code == WebSocketNS::_ErrorCode::TimeOut)
            showTips(error.message);
    });
    return *client;
}

void MailScene::getMailFriendList(int page) {
    Model::MailClient& client = newClient();
    client.unreaderMessagesEvent.connect(this, &MailScene::getMailFriendListSlot);
    client.postUnreaderMessages(static_cast<std::uint8_t>(page), UI::kPageSize);
}

// Both lists answer through the same event, so the slot is chosen here, when the request is made.
// The enum's value goes to the server: 1 asks for system mails, 2 for gift mails.
void MailScene::getMailList(MailList list, int page) {
    Model::MailClient& client = newClient();
    client.unreaderMailsEvent.connect(this, list == MailList::System ? &MailScene::getMailSystemListSlot
                                                                     : &MailScene::getMailGiftListSlot);
    client.postUnreaderMails(static_cast<std::uint8_t>(list), static_cast<std::uint8_t>(page), UI::kPageSize);
}

// Copies the reply into the table's own items by position, in the field order of MailFriendItem.
void MailScene::getMailFriendListSlot(const StructMailFriend& reply) {
    std::vector<MailFriendItem> messages;
    for (const StructMessage& row : reply.messages)
        messages.push_back(
            {row.messageId, row.direction, row.kind, row.time, row.friendUid, row.friendName, row.friendAvatarUrl});
    // The reply's page number goes along with the rows, so the table knows which page it is given.
    // The refresh comes second because it counts the new rows.
    m_mailLayer->friendTable().setData(reply.page, messages);
    m_mailLayer->refreshFriendTable();
}

void MailScene::getMailSystemListSlot(const StructMailSystem& reply) {
    m_mailLayer->systemTable().setData(reply.page, toMailItems(reply));
    m_mailLayer->refreshSystemTable();
}

void MailScene::getMailGiftListSlot(const StructMailSystem& reply) {
    m_mailLayer->giftTable().setData(reply.page, toMailItems(reply));
    m_mailLayer->refreshGiftTable();
}

// A waiting gift is taken and a wish is granted; a message of another direction does nothing when
// touched. The row stays until the reply's slot removes it.
void MailScene::onFriendCellTouchedSlot(const MailFriendItem& message) {
    if (message.direction == StructMessage::kGiftWaiting)
        getRecvFriendGift(message.messageId);
    else if (message.direction == StructMessage::kGiftWanted)
        getSendFriendGift(message.messageId);
}

void MailScene::onAvatarTouchededSlot(unsigned uid) {
    // Without the profile's layout there is nothing to add, and the mailbox stays as it is.
    if (auto* profile = UI::PlayerInfoLayer::createFromLayoutIfPresent(uid))
        addChild(profile);
}

void MailScene::getRecvFriendGift(std::uint32_t messageId) {
    Model::MailClient& client = newClient();
    client.recvFriendGiftEvent.connect(this, &MailScene::getRecvFriendGiftSlot);
    client.postRecvFriendGift(messageId);
}

void MailScene::getSendFriendGift(std::uint32_t messageId) {
    Model::MailClient& client = newClient();
    client.sendFriendGiftEvent.connect(this, &MailScene::getSendFriendGiftSlot);
    client.postSendFriendGift(messageId);
}

// An id of 0 clears all waiting gifts but leaves the wishes, while an id of 7 takes out just
// message 7. The refresh must follow, or the button and the red dot would still go by the old
// counts.
void MailScene::getRecvFriendGiftSlot(const StructMessageRecvGift& reply) {
    if (reply.messageId == kAllMessages)
        m_mailLayer->friendTable().removeAllRecvData();
    else
        m_mailLayer->friendTable().removeData(reply.messageId);
    m_mailLayer->refreshFriendTable();
    showTips(localized("get_rewards_success"));
}

// The counterpart for wishes: an id of 0 clears them all and leaves the waiting gifts.
void MailScene::getSendFriendGiftSlot(const StructMessageSendGift& reply) {
    if (reply.messageId == kAllMessages)
        m_mailLayer->friendTable().removeAllSendData();
    else
        m_mailLayer->friendTable().removeData(reply.messageId);
    m_mailLayer->refreshFriendTable();
    showTips(localized("tip_request_success"));
}

void MailScene::getMailDetail(const MailSystemItem& mail) {
    Model::MailClient& client = newClient();
    client.mailDetailEvent.connect(this, &MailScene::getMailDetailSlot);
    client.postMailDetail(mail.id, mail.key);
}

// A status of 0 ends here without a change to the tables. A pet mail loses its row at once, since
// no notice follows whose reply could remove it. The other two known types open a notice, and any
// further type is ignored.
void MailScene::getMailDetailSlot(const StructMail& reply) {
    if (reply.status == 0)
        return;

    if (reply.type == StructMail::kPetMail) {
        m_mailLayer->systemTable().removeData(reply.mailId, reply.subId);
        m_mailLayer->refreshSystemTable();
        changeToFeedPetScene(reply.petId);
    } else if (reply.type == StructMail::kGiftMail || reply.type == StructMail::kMessageMail) {
        MailSystemItem mail;
        mail.id = reply.mailId;
        mail.key = reply.subId;
        // Replaces the whole item with the listed row, which brings the title and kind. The
        // reply's content, time and gifts must therefore be set after the lookups, or the row
        // would overwrite them.
        m_mailLayer->systemTable().dealMailSystemDetail(mail);
        if (reply.type == StructMail::kGiftMail)
            m_mailLayer->giftTable().dealMailSystemDetail(mail);
        mail.content = reply.content;
        mail.time = reply.time;
        mail.gifts = toGiftData(reply.gifts);
        showSystemNotifyLayer(mail);
    }
}

void MailScene::showSystemNotifyLayer(const MailSystemItem& mail) {
    auto* notice = UI::SystemNotifyLayer::createFromLayoutIfPresent(mail);
    if (!notice)
        return;
    // Receiving and deleting send the same request; the kind in the reply later tells which tip to
    // show.
    notice->receiveEvent.connect(this, &MailScene::getMailsRewards);
    notice->deleteEvent.connect(this, &MailScene::getMailsRewards);
    notice->setPosition(Utils::ScreenHelper::getCenterPoint());
    addChild(notice, kNoticeZOrder, kNoticeTag);
}

// The feeding scene opens for the player's own uid. If it can't be created, the mailbox stays on
// screen.
void MailScene::changeToFeedPetScene(int pet) {
    Model::loadLocalConfigs();
    if (auto* feeding = PetFeedScene::create(GlobalData::sharedGlobalData().getUid(), static_cast<_pet_id>(pet)))
        SceneManager::sharedSceneManager().pushScene(feeding);
}

void MailScene::getMailsRewards(const MailSystemItem& mail) {
    Model::MailClient& client = newClient();
    client.mailsRewardsEvent.connect(this, &MailScene::getMailsRewardsSlot);
    // The kind goes along with the id and key, and it comes from the listed row that
    // getMailDetailSlot looked up.
    client.postMailsRewards(mail.id, mail.key, static_cast<std::uint8_t>(mail.kind));
}

void MailScene::getMailsRewardsSlot(const StructReward& reply) {
    if (reply.kind == StructMail::kGiftMail)
        SceneManager::sharedSceneManager().showTips(localized("get_rewards_success"));
    else if (reply.kind == StructMail::kMessageMail)
        SceneManager::sharedSceneManager().showTips(localized("delete_mail_success"));

    // Takes the mail out of both tables, so that neither tab still offers it.
    m_mailLayer->systemTable().removeData(reply.mailId, reply.subId);
    m_mailLayer->giftTable().removeData(reply.mailId, reply.subId);
    m_mailLayer->refreshSystemTable();
    m_mailLayer->refreshGiftTable();
    // The notice is looked up by its tag and may be gone already, hence the test.
    if (engine::Node* notice = childByTag(kNoticeTag))
        notice->removeFromParent();
}

void MailScene::getOnekeyMailsRewards() {
    Model::MailClient& client = newClient();
    client.onekeyMailsRewardsEvent.connect(this, &MailScene::getOnekeyMailsRewardsSlot);
    client.postOnekeyMailsRewards();
}

// Clears the table first and then shows all the gifts of the reply in one alert. Despite its name,
// removeAllData takes out only gift mails, so pet and message mails stay listed and can keep the
// red dot on.
void MailScene::getOnekeyMailsRewardsSlot(const StructReward& reply) {
    m_mailLayer->systemTable().removeAllData();
    m_mailLayer->refreshSystemTable();
    addChild(UI::GiftAlertLayer::create(toGiftData(reply.gifts)));
}

void MailScene::onMenuSlected(engine::Node* item) {
    playButtonClickedSfx();
    m_mailLayer->switchToTab(item->tag());
}

void MailScene::onBtnGetAllFriMsgUnInside() {
    getRecvFriendGift(kAllMessages);
}

void MailScene::onBtnSendAllFriMsgUnInside() {
    getSendFriendGift(kAllMessages);
}

void MailScene::onBtnBackUpInside() {
    SceneManager::sharedSceneManager().popScene();
}

} // namespace Controller
