// The client for what the player owns and buys: coins, soap, items, chests and rewards. Purchases show a tip, and
// store the totals that the server reports.
#pragma once

#include "data/ItemTypes.h"
#include "data/replies/Account.h"
#include "data/replies/Economy.h"
#include "data/replies/Friends.h"
#include "data/replies/Game.h"
#include "online/clients/ClientBase.h"

#include <cstdint>
#include <vector>

namespace Model {

class EconomyClient : public ClientBase {
public:
    void postBuyCoin(int price);
    void postBuySoap(std::uint32_t count); // Success raises doneEvent.
    void postBuyItems(const std::vector<_item_id>& items);
    void postBuyItem(_item_id item) { postBuyItems({item}); }
    void buyLuckyBag(); // Uses a free one if the player has any.
    void openChest(int chest);

    // These store nothing: GlobalData listens, and does that. A refused economy sync is silent.
    void postSyncEconomy();
    void postSyncSoap();
    void postSyncEconomySoap();

    // Kind 0 asks for soap, 1 for pet food. A refused list is silent.
    void postAskForGiftList(int kind, int page);
    void postAskForGift(int kind, const std::vector<std::uint32_t>& friendUids);

    void postDailySignInGift(); // Raises its event whatever the status.
    void postInviteReward(int code);

    static void showButSuccessMessage();

    Korvlib::Event<Data::StructEconomy> syncEconomyEvent;
    Korvlib::Event<Data::StructSoap> syncSoapEvent;
    Korvlib::Event<Data::StructEconomySoap> syncEconomySoapEvent;
    Korvlib::Event<bool> buyItemsEvent; // Both with whether the purchase was made.
    Korvlib::Event<bool> buyCoinEvent;
    Korvlib::Event<_item_id> luckyBagEvent;
    Korvlib::Event<Data::StructOpenChest> openChestEvent;
    Korvlib::Event<Data::StructAskForGiftList> askForGiftListEvent;
    Korvlib::Event<Data::StructAskForGift> askForGiftEvent;
    Korvlib::Event<Data::StructSignInGift> dailySignInGiftEvent;
    Korvlib::Event<Data::StructInviteReward> inviteRewardEvent;

private:
    void postBuyCoinSlot(const Data::StructEconomy& reply);
    void postBuySoapSlot(const Data::StructEconomySoap& reply);
    void postBuyItemsSlot(const Data::StructEconomy& reply);
    void buyLuckyBagSlot(const Data::BuyLuckyBagResponse& reply);
    void openChestSlot(const Data::StructOpenChest& reply);
    void postInviteRewardSlot(const Data::StructInviteReward& reply);
};

} // namespace Model
