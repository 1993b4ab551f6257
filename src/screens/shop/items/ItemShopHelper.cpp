/*
 * Keeps what the player has picked before a game: free items from the stock, and charges that
 * count against the balance at once. Until the game starts, returnItem() or clearChargeItems() can
 * undo a charge by taking its buff off again. clearing() makes the picks final: it uses up the
 * free items and hands the charges, still in force, to a store that outlives the shop.
 */
#include "screens/shop/items/ItemShopHelper.h"

#include "engine/core/Singleton.h"
#include "korvlib/errors/ErrorHook.h"
#include "platform/analytics/LogHelper.h"
#include "player/GlobalData.h"
#include "rules/items/ItemFactory.h"

#include <algorithm>
#include <iterator>

namespace Controller {

using Data::_cost_type;
using Data::Cost;

namespace {

// The charges of games that have started, which outlive their shop.
struct SettledCharges {
    std::vector<std::unique_ptr<ChargeItem>> items;
};

Data::GlobalData& player() {
    return Data::GlobalData::sharedGlobalData();
}

Cost costOf(_cost_type type, int amount) {
    return {type, static_cast<std::uint32_t>(amount)};
}

} // namespace

// The price becomes a negative buff on the balance, so a cost of 300 coins is held as -300.
ChargeItem::ChargeItem(_item_id item, Cost cost) : m_item(item), m_cost(cost), m_buff(-static_cast<int>(cost.amount)) {
    kv::check(cost.type > _cost_type::Free, "charge item cost type must be coin or diamond");
}

void ChargeItem::affective() {
    // The player is given the address of m_buff, and disAffective() must name the same one. The
    // charge therefore has to stay at one place in memory while it is in force.
    if (m_cost.type == _cost_type::Coin)
        player().addCoinBuff(&m_buff);
    else
        player().addDiamondBuff(&m_buff);
}

void ChargeItem::disAffective() {
    if (m_cost.type == _cost_type::Coin)
        player().removeCoinBuff(&m_buff);
    else
        player().removeDiamondBuff(&m_buff);
}

bool ItemShopHelper::buyItem(_item_id item) {
    const Data::ItemData* listed = Utils::ItemFactory::shareInstance().getItem(item);
    if (!listed)
        return false;
    // Free stock goes first, so nothing is charged while some is left.
    if (unpickedStock(item) > 0) {
        setSelectedFreeItem(item);
        return true;
    }

    Cost cost;
    // Coins are tried before diamonds. A price of 0 means that the item is not sold in that
    // currency. With 250 coins and a price of 300, the purchase falls through to the diamond
    // price.
    if (const int coins = getCostAfterDiscount(listed->m_costCoin); coins > 0 && player().getCoin() >= coins)
        cost = costOf(_cost_type::Coin, coins);
    else if (const int gems = getCostAfterDiscount(listed->m_costDiamond); gems > 0 && player().getDiamond() >= gems)
        cost = costOf(_cost_type::Diamond, gems);
    else
        return false;
    // Each charge has its own allocation, so its buff keeps its address when the vector grows or
    // the charge moves to SettledCharges.
    m_chargeItems.emplace_back(std::make_unique<ChargeItem>(item, cost))->affective();
    return true;
}

Cost ItemShopHelper::getInsufficient(_item_id item) const {
    if (unpickedStock(item) > 0)
        return Data::kFreeCost;
    const Data::ItemData* listed = Utils::ItemFactory::shareInstance().getItem(item);
    if (!listed)
        return Data::kNoneCost;

    const int coins = getCostAfterDiscount(listed->m_costCoin);
    const int missingCoins = coins - player().getCoin();
    const int missingDiamonds = getCostAfterDiscount(listed->m_costDiamond) - player().getDiamond();
    // Only an item without a coin price is measured in diamonds. With a coin price of 300 and 250
    // coins in hand, the answer is 50 coins.
    if (coins == 0)
        return missingDiamonds > 0 ? costOf(_cost_type::Diamond, missingDiamonds) : Data::kFreeCost;
    return missingCoins > 0 ? costOf(_cost_type::Coin, missingCoins) : Data::kFreeCost;
}

void ItemShopHelper::returnItem(_item_id item) {
    // Takes back a paid one first, and a free one only if none was paid for.
    if (!returnChargeItem(item))
        returnFreeItem(item);
}

bool ItemShopHelper::returnChargeItem(_item_id item) {
    const auto charge = std::ranges::find(m_chargeItems, item, &ChargeItem::getItemId);
    if (charge == m_chargeItems.end())
        return false;
    (*charge)->disAffective();
    // Must follow disAffective(), as erasing destroys the buff that the player was given. Only the
    // first match goes, so a second charge for the same item stays.
    m_chargeItems.erase(charge);
    return true;
}

bool ItemShopHelper::returnFreeItem(_item_id item) {
    const auto picked = std::ranges::find(m_freeItems, item);
    if (picked == m_freeItems.end())
        return false;
    m_freeItems.erase(picked);
    return true;
}

void ItemShopHelper::clearChargeItems() {
    for (const auto& charge : m_chargeItems)
        charge->disAffective();
    m_chargeItems.clear();
}

int ItemShopHelper::getSelectedFreeItemNum(_item_id item) const {
    // The time machine is held as a flag and not in m_freeItems, so it counts as one at most, and
    // getSelectedItem() does not list it.
    if (item == _item_id::TimeMachine)
        return m_boughtTimeMachine ? 1 : 0;
    return static_cast<int>(std::ranges::count(m_freeItems, item));
}

int ItemShopHelper::getSelectedChargeItemNum(_item_id item) const {
    return static_cast<int>(std::ranges::count(m_chargeItems, item, &ChargeItem::getItemId));
}

int ItemShopHelper::getItemUIFreeNum(_item_id item) const {
    const int left = unpickedStock(item);
    kv::check(left >= 0, "all free item is less than selected");
    return left;
}

int ItemShopHelper::unpickedStock(_item_id item) const {
    // With 3 in stock and 1 picked, 2 are left. Picking does not lower the player's stock, which
    // happens only in clearing().
    return player().getItemFreeCount(item) - getSelectedFreeItemNum(item);
}

std::vector<_item_id> ItemShopHelper::getChargeItems() const {
    std::vector<_item_id> items;
    std::ranges::transform(m_chargeItems, std::back_inserter(items), &ChargeItem::getItemId);
    return items;
}

std::vector<_item_id> ItemShopHelper::getSelectedItem() const {
    std::vector<_item_id> items = getChargeItems();
    items.insert(items.end(), m_freeItems.begin(), m_freeItems.end());
    return items;
}

void ItemShopHelper::clearing(_game_mode_ mode) {
    for (const _item_id item : m_freeItems)
        player().useItem(item, 1);
    m_freeItems.clear();
    // The charges move without disAffective(), so the price stays taken off after this shop is
    // gone.
    std::ranges::move(m_chargeItems, std::back_inserter(engine::singleton<SettledCharges>().items));
    // Moving leaves null pointers behind, which the loops over the charges would otherwise follow.
    m_chargeItems.clear();

    if (mode == _game_mode_::TimeMachine && m_boughtTimeMachine) {
        Utils::LogHelper::useBarItem(_item_id::TimeMachine);
        player().useItem(_item_id::TimeMachine, 1);
    }
    // The pick is dropped in every mode, but the stock goes down only in the time machine's own.
    m_boughtTimeMachine = false;
}

} // namespace Controller
