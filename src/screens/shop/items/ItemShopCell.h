// A row of the item shop: the item, its price, and a button that buys it or, while the player has some, takes a free
// one. The table owns the record that it shows.
#pragma once

#include "data/ItemShopItem.h"
#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "ui/touch/CellControls.h"
#include "ui/widgets/Badges.h"

namespace engine {
class Label;
}

namespace UI {

class ItemBuyButton : public TableCellButton, public Countable {
public:
    void setFreeCount(int count);

    engine::Node* getNode() override { return this; }
};

class ItemShopCell : public engine::TableCell, public engine::LayoutBindable {
public:
    // Without its files it throws MissingAsset, and the table leaves the cell out.
    static ItemShopCell& createFromLayout();

    void setData(const Data::ItemShopItem& item);
    void setBuyEnabled(bool enabled) { m_btnBuy->setEnabled(enabled); }
    _item_id getItemid() const { return m_item->itemId; }

    void bind(engine::LayoutBinder& layout) override;

    Korvlib::Event<_item_id> buyEvent;

private:
    void reloadData();
    void showPrice();
    void onBtnBuyUpInside() { buyEvent.fire(getItemid()); }

    const Data::ItemShopItem* m_item = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::BitmapLabel* m_item_name = nullptr;
    engine::BitmapLabel* m_desc = nullptr;
    engine::Sprite* m_costIcon = nullptr;
    engine::BitmapLabel* m_cost = nullptr;
    ItemBuyButton* m_btnBuy = nullptr;
    engine::Layer* m_original_cost_layer = nullptr;
    engine::Label* m_original_cost = nullptr;
    engine::Sprite* m_original_cost_icon = nullptr;
    engine::Sprite* m_original_line = nullptr;
};

} // namespace UI
