// The mailbox: friends' gifts and wishes, system mails and gift mails. It opens at once and fills as the lists come. A
// row goes only when the server has agreed; a request that times out says so in a tip.
#pragma once

#include "data/replies/Friends.h"
#include "data/replies/Mail.h"
#include "engine/layout/LayoutBinder.h"
#include "screens/social/mail/MailItems.h"
#include "ui/scenes/SceneBase.h"

namespace Model {
class MailClient;
}

namespace UI {
class MailLayer;

} // namespace UI

namespace Controller {

class MailScene : public SceneBase, public engine::LayoutBindable {
public:
    ~MailScene() override;

    std::string_view getName() const override { return "MailScene"; }
    void bind(engine::LayoutBinder& layout) override;

private:
    enum class MailList : std::uint8_t { System = 1, Gift = 2 };

    void initUI() override;
    void onFirstEnter() override;
    void initTopNodes(Nodes& nodes) override { nodes.push_back(m_topBarLayer); }
    void initLeftNodes(Nodes& nodes) override { nodes.push_back(m_mainLayer); }

    Model::MailClient& newClient();

    void getMailFriendList(int page);
    void getMailSystemList(int page) { getMailList(MailList::System, page); }
    void getMailGiftList(int page) { getMailList(MailList::Gift, page); }
    void getMailList(MailList list, int page);
    void getMailFriendListSlot(const Data::StructMailFriend& reply);
    void getMailSystemListSlot(const Data::StructMailSystem& reply);
    void getMailGiftListSlot(const Data::StructMailSystem& reply);

    void onFriendCellTouchedSlot(const Data::MailFriendItem& message);
    void onAvatarTouchededSlot(unsigned uid);
    void getRecvFriendGift(std::uint32_t messageId);
    void getSendFriendGift(std::uint32_t messageId);
    void getRecvFriendGiftSlot(const Data::StructMessageRecvGift& reply);
    void getSendFriendGiftSlot(const Data::StructMessageSendGift& reply);

    void getMailDetail(const Data::MailSystemItem& mail);
    void getMailDetailSlot(const Data::StructMail& reply);
    void showSystemNotifyLayer(const Data::MailSystemItem& mail);
    void changeToFeedPetScene(int pet);

    // Takes a mail's rewards, or deletes one that has none.
    void getMailsRewards(const Data::MailSystemItem& mail);
    void getMailsRewardsSlot(const Data::StructReward& reply);
    void getOnekeyMailsRewards();
    void getOnekeyMailsRewardsSlot(const Data::StructReward& reply);

    void onMenuSlected(engine::Node* item);
    void onBtnGetAllFriMsgUnInside();
    void onBtnSendAllFriMsgUnInside();
    void onBtnBackUpInside();

    UI::MailLayer* m_mailLayer = nullptr;
    engine::Node* m_topBarLayer = nullptr;
    engine::Node* m_mainLayer = nullptr;
};

} // namespace Controller
