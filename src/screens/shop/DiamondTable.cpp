/*
 * Lists the packs between two blank cells and turns a tap into an order. The packs are chosen when
 * the layer is constructed, by whether the player has purchased before, and stay the same for its
 * lifetime. Cell 0 and the last cell are spacers, so a pack's cell index is one more than its
 * place in the list.
 */
#include "screens/shop/DiamondTable.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "platform/sdk/MobileMMWrapper.h"
#include "player/UserDataHelper.h"
#include "screens/shop/DiamondLayer.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/touch/TouchPriority.h"

using namespace engine;

namespace {

constexpr Size kPackSize{653, 126};
constexpr Size kSpacerSize{653, 15};

bool hasPurchased() {
    return Utils::UserDataHelper::getInstance().getPurchased();
}

} // namespace

std::vector<Data::DiamondData> Data::DiamondDataFactory::getVector() {
    // Each entry is price, diamonds and bonus. The pack for 10 gives 100 diamonds either way, with
    // 5 on top here and 110 on top before the first purchase.
    if (hasPurchased())
        return {{1, 10, 0}, {5, 50, 0}, {10, 100, 5}, {15, 150, 10}, {25, 250, 20}, {30, 300, 25}};
    return {{1, 10, 10}, {5, 50, 50}, {10, 100, 110}, {15, 150, 170}, {25, 250, 290}, {30, 300, 350}};
}

namespace UI {

void DiamondTableCell::bind(LayoutBinder& layout) {
    layout.member("m_iconSprite", m_iconSprite);
    layout.member("m_countLabel", m_countLabel);
    layout.member("m_rmbLabel", m_rmbLabel);
    layout.member("m_additionLabel", m_additionLabel);
}

void DiamondTableCell::setData(const Data::DiamondData& pack) {
    m_pack = pack;
    // The picture is found by price, so a pack with a new price needs an icon of that name.
    m_iconSprite->setFrame(fmt::format("img/DiamondShop/icon_diamond_{}.png", pack.price));
    m_rmbLabel->setString(std::to_string(pack.price));
    m_countLabel->setString(fmt::format("x{}", pack.count));
    // Cells are reused, so visibility is set both ways. The pack for 1 has no bonus after a
    // purchase and hides the label.
    m_additionLabel->setVisible(pack.addition > 0);
    m_additionLabel->setString(
        localized(hasPurchased() ? "diamond_table_addtion2_fmt" : "diamond_table_addtion_fmt", pack.addition));
}

void DiamondTableLayer::onNodeLoaded(Node*) {
    auto* table = make<engine::TableView>(*this, contentSize());
    table->setDelegate(this);
    table->setTouchPriority(kPopUpButtonPriority);
    table->setFillOrder(FillOrder::TopDown);
    addChild(table);
}

int DiamondTableLayer::numberOfCells(engine::TableView&) {
    // Six packs put the bottom spacer at index 7, which makes 8 cells.
    return bottomSpacerIndex() + 1;
}

Size DiamondTableLayer::cellSize(engine::TableView&, int index) {
    return index == 0 || index == bottomSpacerIndex() ? kSpacerSize : kPackSize;
}

TableCell* DiamondTableLayer::tableCellAtIndex(engine::TableView& table, int index) {
    // The spacers belong to the layer and are not taken from the table's reusable cells.
    if (index == 0)
        return m_topSpacer;
    if (index == bottomSpacerIndex())
        return m_bottomSpacer;

    auto* cell = table.dequeueCell<DiamondTableCell>();
    if (!cell)
        cell = &LayoutFileHelper::create<DiamondTableCell>("ccb/TableCell/DiamondShopCell");
    // Fills new and reused cells alike, as a reused one still holds its former pack.
    cell->setData(m_packs[static_cast<std::size_t>(index - 1)]);
    return cell;
}

void DiamondTableLayer::tableCellTouched(engine::TableView&, TableCell& cell) {
    const auto* packCell = dynamic_cast<DiamondTableCell*>(&cell);
    // A tap on a spacer ends here, because a spacer is a plain TableCell.
    if (!packCell)
        return;
    const int price = packCell->getData().price;
    log::debug("Clicked: {}", price);
    // The price alone tells the order which pack was tapped, so no two packs may share one.
    Utils::MobileMMWrapper::order(price);
    DiamondLayer::hide();
}

} // namespace UI
