// The item shop's list. It only announces which item was tapped; ItemShopHelper keeps the selection. The time machine
// gets no row.
#pragma once

#include "data/ItemShopItem.h"
#include "screens/shop/PaddedTableLayer.h"

#include <vector>

namespace UI {

class ItemShopTableView : public PaddedTableLayer {
public:
    ItemShopTableView();

    // Replaces the rows.
    void setData(std::vector<Data::ItemShopItem> items);
    void setFreeNum(_item_id item, int count);
    void onBuyTimeMachine(bool bought);

    Korvlib::Event<_item_id> itemEvent;

private:
    int rowCount() const override { return static_cast<int>(m_items.size()); }
    engine::TableCell* rowAt(engine::TableView& table, int row) override;

    std::vector<Data::ItemShopItem> m_items;
    Data::ItemShopItem m_timeMachine;
    bool m_timeMachineEnabled = true;
};

} // namespace UI
