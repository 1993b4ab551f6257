// The mailbox's three lists. A record that has been removed stays away when a further page comes.
#pragma once

#include "screens/social/mail/MailItems.h"
#include "screens/social/shared/RecordListLayer.h"

namespace UI {

class MailFriendTableLayer : public PagedListLayer<Data::MailFriendItem> {
public:
    int getRecvMsgCount() const;
    int getSendMsgCount() const;

    // The first row of the message. The table reloads, back at its top, even when none matched.
    void removeData(std::uint32_t messageId);
    void removeAllRecvData();
    void removeAllSendData();

    Korvlib::Event<unsigned> avatarEvent;

private:
    engine::TableCell* cellFor(const Data::MailFriendItem& message) override;
};

class MailSystemTableLayer : public PagedListLayer<Data::MailSystemItem> {
public:
    // The show-more row counts as one.
    int getSystemMailCount() const { return static_cast<int>(records().size()) + (hasShowMoreRow() ? 1 : 0); }

    // The first row of the mail. The table reloads only when one went.
    void removeData(std::uint32_t id, std::uint32_t key);

    // Only those with rewards.
    void removeAllData();

    // Copies the row with the item's id and key into it, if there is one.
    void dealMailSystemDetail(Data::MailSystemItem& item) const;

private:
    engine::TableCell* cellFor(const Data::MailSystemItem& mail) override;
};

class MailGiftTableLayer : public MailSystemTableLayer {};

} // namespace UI
