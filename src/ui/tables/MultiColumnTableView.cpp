/*
 * Works in an upright frame, where columns run along x and rows along y, and swaps the axes on the
 * way in and out when the table scrolls horizontally. updateContentSize settles the column count
 * and the content size. Both index conversions then divide that size by that count, so they rely
 * on it having run first.
 */
#include "ui/tables/MultiColumnTableView.h"

#include <algorithm>

using namespace engine;

Size MultiColumnTableView::upright(Size size) const {
    return direction() == ScrollDirection::Horizontal ? Size{size.height, size.width} : size;
}

Point MultiColumnTableView::upright(Point point) const {
    return direction() == ScrollDirection::Horizontal ? Point{point.y, point.x} : point;
}

void MultiColumnTableView::setColCount(int count) {
    m_colCount = std::max(count, 1);
    if (direction() == ScrollDirection::Both)
        reloadKeepingOffset();
}

void MultiColumnTableView::updateContentSize() {
    const Size cell = uprightCellSize();
    const float viewWidth = viewSize().width / container().scaleX();
    if (direction() != ScrollDirection::Both) {
        const float across = direction() == ScrollDirection::Horizontal ? viewSize().height : viewWidth;
        m_colCount = std::max(1, static_cast<int>(across / cell.width));
    }

    // Rounds up so that a partly filled row still gets its height: 7 cells in 3 columns make 3
    // rows.
    const int rows = (cellCount() + m_colCount - 1) / m_colCount;
    Size size = upright(Size{static_cast<float>(m_colCount) * cell.width, static_cast<float>(rows) * cell.height});
    // A vertical grid shares out the width this adds: cells 100 wide in a view of 350 make 3
    // columns of about 117, with each cell centred in its column.
    if (direction() != ScrollDirection::Both)
        size.width = std::max(size.width, viewWidth);
    container().setContentSize(size);
}

Point MultiColumnTableView::offsetFromIndex(int index) {
    const Size cell = uprightCellSize();
    const auto [row, column] = std::div(index, m_colCount);
    return upright(Point{static_cast<float>(column) * columnWidth() + (columnWidth() - cell.width) / 2,
                         static_cast<float>(row) * cell.height});
}

int MultiColumnTableView::indexFromOffset(Point offset) {
    const Size cell = uprightCellSize();
    const Point point = upright(offset);
    const int row = static_cast<int>(point.y / cell.height);
    const int column = static_cast<int>((point.x - (columnWidth() - cell.width) / 2) / columnWidth());
    // The clamp keeps an offset outside the grid on a real cell, and gives 0 for an empty table.
    return std::clamp(m_colCount * row + column, 0, std::max(cellCount() - 1, 0));
}
