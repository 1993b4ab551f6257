/*
 * Builds the market screen from its layout and feeds the offers to a table that shows them in
 * pairs. The table keeps its own copy of the market and maps rows to offers by index. A click
 * returns as an index, is turned back into the offer, and leaves through the table's itemEvent and
 * then the layer's.
 */
#include "screens/shop/markets/MarketLayer.h"

#include "engine/scene/Sprite.h"
#include "screens/shop/markets/MarketCells.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

using namespace engine;
using Data::MarketData;

namespace {

constexpr Size kRowSize{906, 146};
constexpr float kSpacerHeight = 15;
constexpr int kOffersPerRow = 2;

} // namespace

MarketTableLayer::MarketTableLayer() : PaddedTableLayer(kRowSize, kSpacerHeight) {}

void MarketTableLayer::setData(const MarketData& market) {
    m_market = market;
    reload();
}

int MarketTableLayer::rowCount() const {
    // Rounds up so that an odd offer gets a row: 5 offers make (5 + 1) / 2 = 3 rows, 4 make 2, and
    // none make 0.
    return (static_cast<int>(m_market.items.size()) + kOffersPerRow - 1) / kOffersPerRow;
}

TableCell* MarketTableLayer::rowAt(engine::TableView& table, int row) {
    auto* cell = table.dequeueCell<MarketDoubleCell>();
    if (!cell) {
        cell = &MarketDoubleCell::createFromLayout();
        cell->itemClickedEvent.connect(this, &MarketTableLayer::itemClickedSlot);
    }
    const int first = row * kOffersPerRow;
    // With 5 offers, row 2 starts at index 4, and offerAt(5) is null, which leaves the second
    // place empty.
    cell->setData(m_market.type, first, offerAt(first), offerAt(first + 1));
    return cell;
}

// The pointer leads into m_market and is valid until setData replaces the market.
const Data::MarketItemData* MarketTableLayer::offerAt(int index) const {
    return index < std::ssize(m_market.items) ? &m_market.items[static_cast<std::size_t>(index)] : nullptr;
}

MarketLayer& MarketLayer::createFromLayout(const MarketData& market) {
    auto& layer = LayoutFileHelper::create<MarketLayer>("MarketUI");
    // The title and table members are filled by bind, so both steps have to follow the creation
    // from the layout.
    layer.initTitle(market.type);
    layer.initTable(market);
    return layer;
}

void MarketLayer::bind(LayoutBinder& layout) {
    layout.member("m_topLayer", m_topLayer);
    layout.member("m_mainLayer", m_mainLayer);
    layout.member("m_title", m_title);
    layout.member("m_tableLayer", m_tableLayer);
    layout.handler("onBtnBackUpInside", this, &MarketLayer::onBtnBackUpInside);
}

void MarketLayer::initTitle(MarketData::_type type) {
    switch (type) {
    case MarketData::_type::Coin:
        m_title->setFrame(&engine::SpriteFrameCache::shared().picture("img/Markets/word_buy_coin.png"));
        break;
    case MarketData::_type::Diamond:
        m_title->setFrame(&engine::SpriteFrameCache::shared().picture("img/Markets/word_buy_diamond.png"));
        break;
    case MarketData::_type::Soap:
        m_title->setFrame(&engine::SpriteFrameCache::shared().picture("img/Markets/word_buy_soap.png"));
        break;
    }
}

void MarketLayer::initTable(const MarketData& market) {
    // Passes the table's event straight on as the layer's own.
    m_tableLayer->itemEvent.connect(this, itemEvent);
    m_tableLayer->setData(market);
}

} // namespace UI
