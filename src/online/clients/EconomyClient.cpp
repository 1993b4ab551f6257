/*
 * Sends the player's purchases, balance requests and gift requests, and handles the replies. Each
 * operation passes the uid, and its reply arrives later in a slot, in a lambda or straight at an
 * event. After a successful purchase the player's balance is set before the event is raised, so
 * listeners already find the new one. The sync operations only raise events here and do not touch
 * the player's data. Failures are not treated alike: some raise an event with false, some only
 * show a tip, and some do neither.
 */
#include "online/clients/EconomyClient.h"

#include "korvlib/text/StringHelper.h"
#include "online/packages/AccountPackages.h"
#include "online/packages/EconomyPackages.h"
#include "online/packages/FriendPackages.h"
#include "online/packages/GamePackages.h"
#include "player/GlobalData.h"

namespace Model {

using namespace WebSocketNS;

namespace {

constexpr std::uint8_t kStatusAlreadyClaimed = 2;

// How the last lucky bag was come by. The server is told with the next bag, and with the next game.
constexpr std::uint32_t kBagWasFree = 1;
constexpr std::uint32_t kBagWasBought = 2;

// The highest item id that buyLuckyBagSlot() accepts.
constexpr _item_id kLastItem = _item_id::CoinAddition_Lv4;

} // namespace

void EconomyClient::showButSuccessMessage() {
    showTips(localized("buy_success_tips"));
}

void EconomyClient::postBuyCoin(int price) {
    ask<BuyCoinPackage>(uid(), static_cast<std::uint32_t>(price)).connect(this, &EconomyClient::postBuyCoinSlot);
}

// buyCoinEvent is raised on each outcome, with true only after a success, so a listener hears back
// whatever the reply's status.
void EconomyClient::postBuyCoinSlot(const Data::StructEconomy& reply) {
    if (reply.status == Data::kStatusSuccess) {
        showButSuccessMessage();
        player().setEconomy(reply);
        buyCoinEvent.fire(true);
    } else if (reply.status == Data::kStatusCannotAfford) {
        showNotEnoughEconomyMessage();
        buyCoinEvent.fire(false);
    } else {
        buyCoinEvent.fire(false);
        showRequestFailMessage();
    }
}

void EconomyClient::postBuySoap(std::uint32_t count) {
    ask<BuySoapPackage>(uid(), low16(count)).connect(this, &EconomyClient::postBuySoapSlot);
}

void EconomyClient::postBuySoapSlot(const Data::StructEconomySoap& reply) {
    if (!checkPurchase(reply.status))
        return;
    showButSuccessMessage();
    player().setSoap(reply.soap);
    player().setEconomy(reply.economy);
    doneEvent.fire(false);
}

void EconomyClient::postBuyItems(const std::vector<_item_id>& items) {
    ask<BuyItemPackage>(uid(), eachLow16(items)).connect(this, &EconomyClient::postBuyItemsSlot);
}

void EconomyClient::postBuyItemsSlot(const Data::StructEconomy& reply) {
    const bool bought = reply.status == Data::kStatusSuccess;
    if (bought) {
        showButSuccessMessage();
        player().setEconomy(reply);
    } else if (reply.status == Data::kStatusCannotAfford) {
        showNotEnoughEconomyMessage();
    }
    // A status other than those two shows no tip, and the false raised here is its only sign.
    buyItemsEvent.fire(bought);
}

void EconomyClient::buyLuckyBag() {
    // The free count only decides what is asked for; the bag is used up in buyLuckyBagSlot(), once
    // the reply says that it was a free one.
    const bool useFree = player().getItemFreeCount(_item_id::LuckyBag) > 0;
    ask<LuckyBagPackage>(uid(), useFree, static_cast<int>(player().getLastBuffStatus()))
        .connect(this, &EconomyClient::buyLuckyBagSlot);
}

void EconomyClient::buyLuckyBagSlot(const Data::BuyLuckyBagResponse& reply) {
    if (!checkNotRefused(reply.status))
        return;
    if (reply.status == Data::kStatusSuccess) {
        showButSuccessMessage();
        player().setEconomy(reply.economy);
    }

    const auto item = static_cast<_item_id>(reply.itemId);
    // Returns before a free bag is used up and before the last buff status changes; listeners get
    // errorEvent in place of luckyBagEvent.
    if (item > kLastItem) {
        raiseRefusal();
        return;
    }
    if (reply.useFree != 0)
        player().useItem(_item_id::LuckyBag, 1);
    player().setLastBuffStatus(reply.useFree != 0 ? kBagWasFree : kBagWasBought);
    luckyBagEvent.fire(item);
}

void EconomyClient::openChest(int chest) {
    ask<OpenChestPackage>(uid(), low8(chest)).connect(this, &EconomyClient::openChestSlot);
}

void EconomyClient::openChestSlot(const Data::StructOpenChest& reply) {
    if (!checkSuccess(reply.status))
        return;
    // Saved before the event, so that listeners find the gifts already with the player.
    player().saveGifts(reply.gifts);
    openChestEvent.fire(reply);
    player().syncEconomySoap();
}

void EconomyClient::postSyncEconomy() {
    // A failure is silent here, while the two syncs below go through onSuccess() and show a tip.
    ask<SyncEconomyPackage>(uid()).connect(this, [this](const Data::StructEconomy& reply) {
        if (reply.status == Data::kStatusSuccess)
            syncEconomyEvent.fire(reply);
    });
}

void EconomyClient::postSyncSoap() {
    ask<SyncSoapPackage>(uid()).connect(this, onSuccess(syncSoapEvent));
}

void EconomyClient::postSyncEconomySoap() {
    ask<SyncEconomySoapPackage>(uid()).connect(this, onSuccess(syncEconomySoapEvent));
}

void EconomyClient::postAskForGiftList(int kind, int page) {
    ask<AskForGiftListPackage>(uid(), low8(kind), low8(page))
        .connect(this, [this](const Data::StructAskForGiftList& reply) {
            if (reply.status != Data::kStatusRefused)
                askForGiftListEvent.fire(reply);
        });
}

void EconomyClient::postAskForGift(int kind, const std::vector<std::uint32_t>& friendUids) {
    ask<AskForGiftPackage>(uid(), low8(kind), friendUids).connect(this, [this](const Data::StructAskForGift& reply) {
        // Only a refusal is held back, with the tip for no more data; any other status reaches the
        // listeners, who have to look at it themselves.
        if (reply.status == Data::kStatusRefused)
            showNoMoreDatasMessage();
        else
            askForGiftEvent.fire(reply);
    });
}

void EconomyClient::postDailySignInGift() {
    // The result goes to the listeners without a check here.
    ask<DailySignInGiftPackage>(uid()).connect(this, dailySignInGiftEvent);
}

void EconomyClient::postInviteReward(int code) {
    ask<InviteRewardPackage>(uid(), static_cast<std::uint32_t>(code))
        .connect(this, &EconomyClient::postInviteRewardSlot);
}

void EconomyClient::postInviteRewardSlot(const Data::StructInviteReward& reply) {
    // Tested first, because checkSuccess() would answer this status with the general failure tip.
    if (reply.status == kStatusAlreadyClaimed) {
        showTips(localized("tip_get_reward_have_been_received"));
    } else if (checkSuccess(reply.status)) {
        player().saveGifts(reply.gifts);
        player().syncEconomySoap();
        inviteRewardEvent.fire(reply);
    }
}

} // namespace Model
