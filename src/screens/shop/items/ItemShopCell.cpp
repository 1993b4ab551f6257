/*
 * Draws one shop record into a row and passes a tap on its button on as the item's id. setData()
 * must come before anything that reads the item, because the cell keeps only a pointer to the
 * record, and the price, the button and getItemid() all read through it.
 */
#include "screens/shop/items/ItemShopCell.h"

#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "screens/social/shared/ClickSound.h"
#include "screens/stage/items/ItemImgPathHelper.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

using namespace engine;

void ItemBuyButton::setFreeCount(int count) {
    const bool isFree = count > 0;
    if (isFree)
        showCount(count);
    else
        hideCount();
    // The three usable states share one picture, and the disabled state has its own, so all four
    // have to change together when the last free item goes.
    for (const ControlState state : {ControlState::Normal, ControlState::Highlighted, ControlState::Selected})
        setBackground(state, isFree ? "img/ItemShop/btn_item_free.png" : "img/ItemShop/btn_item_buy.png");
    setBackground(ControlState::Disabled,
                  isFree ? "img/ItemShop/btn_item_free_unavailable.png" : "img/ItemShop/btn_item_buy_unavailable.png");
}

ItemShopCell& ItemShopCell::createFromLayout() {
    return LayoutFileHelper::create<ItemShopCell>("TableCell/ItemShopCell");
}

void ItemShopCell::bind(LayoutBinder& layout) {
    layout.member("m_icon", m_icon);
    layout.member("m_item_name", m_item_name);
    layout.member("m_desc", m_desc);
    layout.member("m_costIcon", m_costIcon);
    layout.member("m_cost", m_cost);
    layout.member("m_btnBuy", m_btnBuy);
    layout.member("m_original_cost_layer", m_original_cost_layer);
    layout.member("m_original_cost", m_original_cost);
    layout.member("m_original_cost_icon", m_original_cost_icon);
    layout.member("m_original_line", m_original_line);
    layout.handler("onBtnBuyUpInside", withClickSound(this, &ItemShopCell::onBtnBuyUpInside));
}

void ItemShopCell::setData(const Data::ItemShopItem& item) {
    // The record must stay in place for as long as the cell shows it, as a later tap reads it
    // again.
    m_item = &item;
    reloadData();
}

void ItemShopCell::reloadData() {
    const char* icon = ItemImgPathHelper::imgPathById(m_item->itemId);
    if (icon)
        m_icon->setFrame(icon);
    // Hides the sprite when there is no picture, so that a cell given a new record does not keep
    // the former item's icon.
    m_icon->setVisible(icon != nullptr);
    m_item_name->setString(m_item->name);
    m_desc->setString(m_item->desc);
    m_btnBuy->setFreeCount(m_item->freeCount);
    showPrice();
}

void ItemShopCell::showPrice() {
    // A diamond price wins if the record has both.
    const bool inDiamonds = m_item->diamond > 0;
    const int listed = inDiamonds ? m_item->diamond : m_item->coin;
    const int price = Data::discountedPrice(listed, m_item->discount);
    m_costIcon->setFrame(inDiamonds ? "img/Common/icon_diamond.png" : "img/Common/icon_coin.png");
    // Only a coin price can read as free. A diamond price is always written as a number.
    m_cost->setString(inDiamonds || price > 0 ? std::to_string(price) : localized("free"));

    m_original_cost_layer->setVisible(m_item->discount != Data::kNoDiscount);
    m_original_cost_icon->setFrame(inDiamonds ? "img/ItemShop/original_diamond.png" : "img/ItemShop/original_coin.png");
    m_original_cost->setString(std::to_string(listed));
    m_original_line->setScaleX(m_original_cost->contentSize().width / m_original_line->contentSize().width);
}

} // namespace UI
