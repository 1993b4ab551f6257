/*
 * Shows the shop's items from its own copy of the list, which rowAt reads each time a cell is
 * filled, so a changed stock number is written to that copy before its row is redrawn.
 */
#include "screens/shop/items/ItemShopTableView.h"

#include "screens/shop/items/ItemShopCell.h"

#include <algorithm>
#include <utility>

namespace UI {

using namespace engine;
using Data::ItemShopItem;

namespace {

constexpr Size kRowSize{477, 100};
constexpr float kSpacerHeight = 11;

} // namespace

ItemShopTableView::ItemShopTableView() : PaddedTableLayer(kRowSize, kSpacerHeight) {}

void ItemShopTableView::setData(std::vector<ItemShopItem> items) {
    m_items = std::move(items);
    if (const auto row = std::ranges::find(m_items, _item_id::TimeMachine, &ItemShopItem::itemId);
        row != m_items.end()) {
        // Copied out before the erase, which invalidates the iterator.
        m_timeMachine = *row;
        m_items.erase(row);
    }
    reload();
}

void ItemShopTableView::setFreeNum(_item_id item, int count) {
    const auto row = std::ranges::find(m_items, item, &ItemShopItem::itemId);
    if (row == m_items.end())
        return;
    row->freeCount = count;
    // A row's number is its position in m_items after the time machine has been taken out, not its
    // position in the list passed to setData.
    refreshRow(static_cast<int>(row - m_items.begin()));
}

void ItemShopTableView::onBuyTimeMachine(bool bought) {
    m_timeMachineEnabled = !bought;
    reload();
    setFreeNum(_item_id::TimeMachine, m_timeMachine.freeCount - (bought ? 1 : 0));
}

TableCell* ItemShopTableView::rowAt(engine::TableView& table, int row) {
    auto* cell = table.dequeueCell<ItemShopCell>();
    if (!cell) {
        cell = &ItemShopCell::createFromLayout();
        // Connected at creation alone, because a recycled cell is the same object and still has
        // its connection.
        cell->buyEvent.connect(this, itemEvent);
    }
    const ItemShopItem& item = m_items[static_cast<std::size_t>(row)];
    cell->setData(item);
    cell->setBuyEnabled(item.itemId != _item_id::TimeMachine || m_timeMachineEnabled);
    return cell;
}

} // namespace UI
