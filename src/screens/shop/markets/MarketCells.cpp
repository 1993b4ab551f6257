/*
 * Draws the rows of a market's table, two offers to a row, and turns a tap on an offer into its
 * index in the market. The row passes each offer with its index to a MarketItem, which picks the
 * picture and texts and remembers the index. A click comes back through the row, which reads that
 * index and fires it. Cells are recycled, so filling one sets each visibility flag both ways.
 */
#include "screens/shop/markets/MarketCells.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "korvlib/errors/ErrorHook.h"
#include "korvlib/text/StringHelper.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/touch/CellControls.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI {

using namespace engine;
using Data::MarketItemData;
using Type = Data::MarketData::_type;

namespace {

constexpr float kPressedScale = 1.05f;
constexpr int kIconCount = 6;

std::string iconOf(Type type, int index) {
    // Pictures are numbered from 1 and the last one serves the rest: index 0 gives 1, index 5
    // gives 6, and index 8 also gives 6.
    const int number = std::min(index + 1, kIconCount);
    if (type == Type::Coin)
        return fmt::format("img/Markets/icon_gold_coin{}.png", number);
    if (type == Type::Diamond)
        return fmt::format("img/Markets/icon_diamond_{}.png", number);
    return fmt::format("img/Markets/icon_soap{}.png", number);
}

} // namespace

MarketItem::MarketItem() {
    m_pressedScale = kPressedScale;
}

void MarketItem::bind(LayoutBinder& layout) {
    layout.member("m_icon", m_icon);
    layout.member("m_count", m_count);
    layout.member("m_price", m_price);
    layout.member("m_countExtend", m_countExtend);
}

bool MarketItem::touchContains(const Touch& touch) {
    const engine::TableView* table = getTable(*this);
    // A row scrolled partly out of the table still extends past its edge, so a touch there must
    // also lie within the table to count. Outside a table, the item's own area decides.
    return Buttonable::touchContains(touch) && (!table || table->containsWorldPoint(touch.location()));
}

void MarketItem::setData(Type type, int index, const MarketItemData& item) {
    m_index = index;
    // A soap offer priced 0 is a request to friends. SoapMarketScene makes the same test on the
    // click, so the two must agree.
    const bool asksFriends = type == Type::Soap && item.price == 0;
    m_icon->setFrame(asksFriends ? "img/Markets/icon_ask_for.png" : iconOf(type, index));
    m_count->setString(asksFriends ? localized("market_soap_request") : fmt::format("x{}", item.count));
    m_price->setString(type == Type::Diamond ? fmt::format("¥{}", item.price) : fmt::format("{}钻", item.price));
    m_price->setVisible(!asksFriends);
    showBonus(item);
}

void MarketItem::showBonus(const MarketItemData& item) {
    using Activity = MarketItemData::_activity_type;
    const bool isFirst = item.activity == Activity::FirstRecharge;
    // The activity alone is not enough, as an offer may have no extra. A 6 yuan diamond offer
    // counts 60; with 75 listed under a recharge reward, extend is 15 and is shown.
    const bool hasBonus = item.extend > 0 && (isFirst || item.activity == Activity::RechargeReward);
    m_countExtend->setVisible(hasBonus);
    if (hasBonus)
        m_countExtend->setString(
            localized(isFirst ? "diamond_first_recharge" : "diamond_recharge_reward", item.extend));
}

MarketDoubleCell& MarketDoubleCell::createFromLayout() {
    return LayoutFileHelper::create<MarketDoubleCell>("TableCell/MarketDoubleCell");
}

void MarketDoubleCell::bind(LayoutBinder& layout) {
    layout.member("m_item1", m_item1);
    layout.member("m_item2", m_item2);
}

void MarketDoubleCell::onNodeLoaded(Node*) {
    for (MarketItem* item : {m_item1, m_item2})
        item->clickedEvent.connect(this, &MarketDoubleCell::itemClickedSlot);
}

void MarketDoubleCell::setData(Type type, int index, const MarketItemData* first, const MarketItemData* second) {
    kv::check(first != nullptr, "data1 can't be NULL");
    m_item1->setData(type, index, *first);
    // For an odd last offer the second item is hidden but keeps the data of the row it showed
    // before.
    m_item2->setVisible(second != nullptr);
    if (second)
        m_item2->setData(type, index + 1, *second);
}

void MarketDoubleCell::itemClickedSlot(Node* node) {
    const auto* item = dynamic_cast<MarketItem*>(node);
    kv::check(item != nullptr, "node is not MarketItem");
    // A hidden item still holds an old index, which must not be announced.
    if (item->isVisible())
        itemClickedEvent.fire(item->getIndex());
}

} // namespace UI
