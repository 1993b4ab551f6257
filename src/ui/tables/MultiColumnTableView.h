// A table whose cells, all of one size, form a grid from the lower left. Scrolling one way, it has as many columns (or
// rows) as fit, and at least one; scrolling both ways, as many columns as it is told.
#pragma once

#include "engine/controls/TableView.h"

class MultiColumnTableView : public engine::TableView {
public:
    using TableView::TableView;

    void setColCount(int count);

protected:
    void updateContentSize() override;
    engine::Point offsetFromIndex(int index) override;
    int indexFromOffset(engine::Point offset) override;

private:
    // A horizontal grid is a vertical one with x and y exchanged.
    engine::Size upright(engine::Size size) const;
    engine::Point upright(engine::Point point) const;

    engine::Size uprightCellSize() { return upright(dataSource().cellSize(*this, 0)); }
    float columnWidth() const { return upright(container().contentSize()).width / static_cast<float>(m_colCount); }

    int m_colCount = 1;
};
