// Keeps the items that the player picks for the next game. Each comes from the free stock while that lasts, and is
// otherwise charged provisionally: the balance shown drops, and rises again when the item is put back.
#pragma once

#include "data/Cost.h"
#include "data/GameTypes.h"
#include "data/ItemShopItem.h"
#include "rules/Affectable.h"

#include <memory>
#include <vector>

namespace Controller {

// Holds an item's price back from the player's coins or diamonds. Any other kind of cost is fatal.
class ChargeItem {
public:
    ChargeItem(_item_id item, Data::Cost cost);

    _item_id getItemId() const { return m_item; }

    void affective();
    void disAffective();

private:
    _item_id m_item;
    Data::Cost m_cost;
    Model::AdditionBuff m_buff;
};

class ItemShopHelper {
public:
    void setDiscount(int tenths) { m_discount = tenths; }
    int getCostAfterDiscount(int price) const { return Data::discountedPrice(price, m_discount); }

    // False for an unknown item, and when neither currency suffices.
    bool buyItem(_item_id item);
    void setSelectedFreeItem(_item_id item) { m_freeItems.push_back(item); }

    // What the player lacks to pick the item: kFreeCost when nothing, and kNoneCost for an unknown item.
    Data::Cost getInsufficient(_item_id item) const;

    // A charged one goes back before a free one.
    void returnItem(_item_id item);
    bool returnChargeItem(_item_id item);
    bool returnFreeItem(_item_id item);

    // The free items stay picked.
    void clearChargeItems();
    void returnAll() { clearChargeItems(); }

    int getSelectedFreeItemNum(_item_id item) const;
    int getSelectedChargeItemNum(_item_id item) const;
    int getItemUIFreeNum(_item_id item) const; // The free stock that is not picked.

    // In the order picked; the selection has the charged items first.
    std::vector<_item_id> getChargeItems() const;
    std::vector<_item_id> getSelectedItem() const;

    void buyTimeMachine() { m_boughtTimeMachine = true; }
    void unBuyTimeMachine() { m_boughtTimeMachine = false; }
    bool isBoughtTimeMachine() const { return m_boughtTimeMachine; }

    // As the game starts: uses up the free items and forgets the selection. The charges stay in force.
    void clearing(_game_mode_ mode);

private:
    int unpickedStock(_item_id item) const;

    std::vector<std::unique_ptr<ChargeItem>> m_chargeItems;
    std::vector<_item_id> m_freeItems;
    bool m_boughtTimeMachine = false;
    int m_discount = Data::kNoDiscount;
};

} // namespace Controller
