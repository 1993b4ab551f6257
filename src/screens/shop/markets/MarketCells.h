// A row of a market's table, and each of the two offers in it.
#pragma once

#include "data/MarketData.h"
#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "ui/touch/Touchable.h"

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
} // namespace engine

namespace UI {

class MarketItem : public TouchableNode<engine::Node, Buttonable>, public engine::LayoutBindable {
public:
    MarketItem();

    // `index` is the offer's place in the market; later offers have richer pictures.
    void setData(Data::MarketData::_type type, int index, const Data::MarketItemData& item);
    int getIndex() const { return m_index; }

    void bind(engine::LayoutBinder& layout) override;
    bool touchContains(const engine::Touch& touch) override;

private:
    void showBonus(const Data::MarketItemData& item);

    int m_index = -1;
    engine::Sprite* m_icon = nullptr;
    engine::BitmapLabel* m_count = nullptr;
    engine::Label* m_price = nullptr;
    engine::Label* m_countExtend = nullptr;
};

class MarketDoubleCell : public engine::TableCell,
                         public engine::LayoutBindable,
                         public engine::LayoutListener,
                         public Korvlib::EventTarget {
public:
    // Without its files it throws MissingAsset, and the table leaves the cell out.
    static MarketDoubleCell& createFromLayout();

    // `index` is that of the first offer. The second may be null.
    void setData(Data::MarketData::_type type, int index, const Data::MarketItemData* first,
                 const Data::MarketItemData* second);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<int> itemClickedEvent; // With the offer's index.

private:
    void itemClickedSlot(engine::Node* node);

    MarketItem* m_item1 = nullptr;
    MarketItem* m_item2 = nullptr;
};

} // namespace UI
