/*
 * Lists the player's mails and messages, and collects what is attached to them. Rewards from one
 * mail or from all of them share one path: the gifts are counted for the statistics, saved to the
 * player, followed by a sync of economy and soap, and then announced. Gifts received from friends
 * take a shorter path of their own. The remaining replies go to their events, and apart from mail
 * details they are filtered by status first.
 */
#include "online/clients/MailClient.h"

#include "online/packages/FriendPackages.h"
#include "online/packages/MailPackages.h"
#include "platform/analytics/LogHelper.h"
#include "player/GlobalData.h"

#include <map>
#include <vector>

namespace Model {

using namespace WebSocketNS;

namespace {

// Adds the gifts up before logging, so that a kind or an item is logged once however many mails it
// came from. Coins of 100 and 50 with item 3 given once and twice make one entry of 150 coins and
// one of 3 for the item. Gifts of other types are passed over.
void statisticsGift(const std::vector<Data::StructGift>& gifts) {
    int coins = 0;
    int diamonds = 0;
    std::map<_item_id, int> items;
    for (const Data::StructGift& gift : gifts) {
        if (gift.type == Data::GiftType::Coin)
            coins += gift.count;
        else if (gift.type == Data::GiftType::Diamond)
            diamonds += gift.count;
        else if (gift.type == Data::GiftType::Item)
            items[static_cast<_item_id>(gift.id)] += gift.count;
    }

    if (coins != 0)
        Utils::LogHelper::gainCoinMail(coins);
    if (diamonds != 0)
        Utils::LogHelper::gainDiamondMail(diamonds);
    for (const auto& [item, count] : items)
        Utils::LogHelper::gainItemMail(item, count);
}

} // namespace

void MailClient::postUnreaderMails(std::uint8_t kind, std::uint8_t page, std::uint8_t pageSize) {
    ask<UnreaderMailsPackage>(uid(), kind, page, pageSize).connect(this, unlessRefused(unreaderMailsEvent));
}

void MailClient::postUnreaderMessages(std::uint8_t page, std::uint8_t pageSize) {
    ask<UnreaderMessagePackage>(uid(), page, pageSize).connect(this, unlessRefused(unreaderMessagesEvent));
}

void MailClient::postMailDetail(std::uint32_t mailId, std::uint32_t subId) {
    ask<MailDetailPackage>(uid(), mailId, subId).connect(this, mailDetailEvent);
}

void MailClient::postMailsRewards(std::uint32_t mailId, std::uint32_t subId, std::uint8_t kind) {
    ask<MailsRewardsPackage>(uid(), mailId, subId, kind).connect(this, [this](const Data::StructReward& reply) {
        takeRewards(reply, mailsRewardsEvent);
    });
}

void MailClient::postOnekeyMailsRewards() {
    ask<OnekeyMailsRewardsPackage>(uid()).connect(
        this, [this](const Data::StructReward& reply) { takeRewards(reply, onekeyMailsRewardsEvent); });
}

// The two reward requests differ only in the event to raise, so they pass it in. The event comes
// last, when the gifts are saved and the sync has been requested; a refused reply does none of
// this.
void MailClient::takeRewards(const Data::StructReward& reply, Korvlib::Event<Data::StructReward>& takenEvent) {
    if (!checkNotRefused(reply.status))
        return;
    statisticsGift(reply.gifts);
    player().saveGifts(reply.gifts);
    player().syncEconomySoap();
    takenEvent.fire(reply);
}

void MailClient::postSendFriendGift(std::uint32_t messageId) {
    ask<SendFriendGiftPackage>(uid(), messageId).connect(this, onSuccess(sendFriendGiftEvent));
}

void MailClient::postRecvFriendGift(std::uint32_t messageId) {
    ask<RecvFriendGiftPackage>(uid(), messageId).connect(this, [this](const Data::StructMessageRecvGift& reply) {
        if (reply.status != Data::kStatusSuccess)
            return;
        // Unlike mail rewards, these gifts are not counted in the statistics, and soap is the one
        // balance that is synced.
        player().saveGifts(reply.gifts);
        player().syncSoap();
        recvFriendGiftEvent.fire(reply);
    });
}

void MailClient::postMailsStatistica() {
    ask<MailsStatisticalPackage>(uid()).connect(this, onSuccess(mailsStatisticalEvent));
}

} // namespace Model
