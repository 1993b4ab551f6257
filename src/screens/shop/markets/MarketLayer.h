// The screen that the three markets share: a title, a way back, and a table of offers, two to a row.
#pragma once

#include "data/MarketData.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "screens/shop/PaddedTableLayer.h"

namespace engine {
class Sprite;
}

namespace UI {

class MarketTableLayer : public PaddedTableLayer {
public:
    MarketTableLayer();

    void setData(const Data::MarketData& market);

    Korvlib::Event<Data::MarketItemData> itemEvent;

private:
    int rowCount() const override;
    engine::TableCell* rowAt(engine::TableView& table, int row) override;
    const Data::MarketItemData* offerAt(int index) const;
    void itemClickedSlot(int index) { itemEvent.fire(*offerAt(index)); }

    Data::MarketData m_market;
};

class MarketLayer : public engine::Layer, public engine::LayoutBindable, public Korvlib::EventTarget {
public:
    // Throws MissingAsset when the layout or the market's title is missing.
    static MarketLayer& createFromLayout(const Data::MarketData& market);

    engine::Layer* getTopLayer() const { return m_topLayer; }
    engine::Layer* getMainLayer() const { return m_mainLayer; }

    void bind(engine::LayoutBinder& layout) override;

    Korvlib::Event<bool> backEvent;
    Korvlib::Event<Data::MarketItemData> itemEvent;

private:
    void initTitle(Data::MarketData::_type type);
    void initTable(const Data::MarketData& market);
    void onBtnBackUpInside() { backEvent.fire(false); }

    engine::Layer* m_topLayer = nullptr;
    engine::Layer* m_mainLayer = nullptr;
    engine::Sprite* m_title = nullptr;
    MarketTableLayer* m_tableLayer = nullptr;
};

} // namespace UI
