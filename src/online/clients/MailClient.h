// The client for the mailbox: system and gift mails, and the messages in which friends give and ask. Items and pet food
// that it collects are stored at once; coins, diamonds and soap follow with a sync.
#pragma once

#include "data/replies/Friends.h"
#include "data/replies/Mail.h"
#include "online/clients/ClientBase.h"

#include <cstdint>

namespace Model {

class MailClient : public ClientBase {
public:
    // Kind 1 lists system mails, 2 gift mails. Pages count from 1.
    void postUnreaderMails(std::uint8_t kind, std::uint8_t page, std::uint8_t pageSize);
    void postUnreaderMessages(std::uint8_t page, std::uint8_t pageSize);

    // Raises its event whatever the status.
    void postMailDetail(std::uint32_t mailId, std::uint32_t subId);

    // The kind only comes back with the reply.
    void postMailsRewards(std::uint32_t mailId, std::uint32_t subId, std::uint8_t kind);
    void postOnekeyMailsRewards();

    // Message 0 stands for all. A refused receipt is silent.
    void postSendFriendGift(std::uint32_t messageId);
    void postRecvFriendGift(std::uint32_t messageId);

    void postMailsStatistica();

    Korvlib::Event<Data::StructMailSystem> unreaderMailsEvent;
    Korvlib::Event<Data::StructMailFriend> unreaderMessagesEvent;
    Korvlib::Event<Data::StructReward> mailsRewardsEvent;
    Korvlib::Event<Data::StructReward> onekeyMailsRewardsEvent;
    Korvlib::Event<Data::StructMail> mailDetailEvent;
    Korvlib::Event<Data::StructMessageSendGift> sendFriendGiftEvent;
    Korvlib::Event<Data::StructMessageRecvGift> recvFriendGiftEvent;
    Korvlib::Event<Data::StructMailsStatistical> mailsStatisticalEvent;

private:
    static void takeRewards(const Data::StructReward& reply, Korvlib::Event<Data::StructReward>& takenEvent);
};

} // namespace Model
