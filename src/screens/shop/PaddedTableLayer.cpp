/*
 * Wraps the rows of a subclass in two spacer cells and translates between cell indexes, which
 * count the spacers, and row numbers, which do not.
 */
#include "screens/shop/PaddedTableLayer.h"

#include "ui/tables/Tables.h"

namespace UI {

using namespace engine;

namespace {

constexpr int kSpacerCount = 2;
constexpr int kFirstRowIndex = 1;

} // namespace

PaddedTableLayer::PaddedTableLayer(Size rowSize, float spacerHeight)
    : m_rowSize(rowSize), m_spacerHeight(spacerHeight) {}

int PaddedTableLayer::numberOfCells(engine::TableView&) {
    return rowCount() + kSpacerCount;
}

Size PaddedTableLayer::cellSize(engine::TableView&, int index) {
    return isSpacer(index) ? Size{m_rowSize.width, m_spacerHeight} : m_rowSize;
}

TableCell* PaddedTableLayer::tableCellAtIndex(engine::TableView& table, int index) {
    // A spacer has a size but no cell, so rowAt() is asked for real rows only.
    return isSpacer(index) ? nullptr : rowAt(table, index - kFirstRowIndex);
}

bool PaddedTableLayer::isSpacer(int index) const {
    // With 3 rows, cells 0 and 4 are spacers. With none, both cells are.
    return index < kFirstRowIndex || index - kFirstRowIndex >= rowCount();
}

void PaddedTableLayer::reload() {
    if (m_table)
        return m_table->reloadData();
    m_table = make<UI::TableView>(*this, contentSize());
    m_table->setFillOrder(FillOrder::TopDown);
    addChild(m_table);
}

void PaddedTableLayer::refreshRow(int row) {
    // Needs an earlier reload(), which makes the table.
    m_table->updateCellAtIndex(row + kFirstRowIndex);
}

} // namespace UI
