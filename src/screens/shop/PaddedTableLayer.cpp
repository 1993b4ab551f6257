#include "screens/shop/PaddedTableLayer.h"

#include "ui/tables/Tables.h"

namespace UI {

using namespace engine;

namespace {

constexpr int kSpacerCount = 2;
constexpr int kFirstRowIndex = 1;

} // namespace

PaddedTableLayer::PaddedTableLayer(Size rowSize, float spacerHeight)
    : m_rowSize(rowSize), m_spacerHeight(spacerHeight), m_topSpacer(make<TableCell>()),
      m_bottomSpacer(make<TableCell>()) {}

int PaddedTableLayer::numberOfCells(engine::TableView&) {
    return rowCount() + kSpacerCount;
}

Size PaddedTableLayer::cellSize(engine::TableView&, int index) {
    return spacerAt(index) ? Size{m_rowSize.width, m_spacerHeight} : m_rowSize;
}

TableCell* PaddedTableLayer::tableCellAtIndex(engine::TableView& table, int index) {
    TableCell* spacer = spacerAt(index);
    return spacer ? spacer : rowAt(table, index - kFirstRowIndex);
}

TableCell* PaddedTableLayer::spacerAt(int index) const {
    if (index < kFirstRowIndex)
        return m_topSpacer;
    return index - kFirstRowIndex < rowCount() ? nullptr : m_bottomSpacer.get();
}

void PaddedTableLayer::reload() {
    if (m_table)
        return m_table->reloadData();
    m_table = make<UI::TableView>(*this, contentSize());
    m_table->setFillOrder(FillOrder::TopDown);
    addChild(m_table);
}

void PaddedTableLayer::refreshRow(int row) {
    m_table->updateCellAtIndex(row + kFirstRowIndex);
}

} // namespace UI
