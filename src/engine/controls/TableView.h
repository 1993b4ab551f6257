// A scroll view over a row or a column of cells, of which only those in view exist. A cell that leaves the view joins
// the free list, from which the data source may take it for another index. It is vertical and fills from the bottom up
// unless told otherwise. The data source and the delegate are not owned; they are usually the table's parent.
#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/core/MissingAsset.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine {

class TableView;

class TableCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    // kNoIndex while the cell is not shown.
    int index() const { return m_index; }

private:
    friend class TableView;

    int m_index = kNoIndex;
};

class TableDataSource {
public:
    virtual int numberOfCells(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;

    // A dequeued cell, a new one, or one that the data source keeps, even if that is in the free list. Null leaves a
    // gap, and so does a MissingAsset, which the table logs: a cell may load its layout and pictures unchecked. A cell
    // refused for a missing file is not asked for again until the table is reloaded.
    virtual TableCell* tableCellAtIndex(TableView& table, int index) = 0;

protected:
    ~TableDataSource() = default;
};

class TableDelegate : public ScrollViewDelegate {
public:
    // For a tap, never for a drag.
    virtual void tableCellTouched(TableView& table, TableCell& cell) = 0;

protected:
    ~TableDelegate() = default;
};

enum class FillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    // The data source is first asked when the table is set up further, reloaded, or added to a running scene.
    TableView(TableDataSource& dataSource, Size viewSize, Node* container = nullptr);

    void setDelegate(TableDelegate* delegate);

    // Both reload the table.
    void setDirection(ScrollDirection direction) override;
    void setFillOrder(FillOrder order);

    // Asks for everything anew, and shows the first cell.
    void reloadData();
    void reloadKeepingOffset();

    // Asks for that cell again if it is in view.
    void updateCellAtIndex(int index);

    // Null unless it is in view.
    TableCell* cellAtIndex(int index) const;

    // Takes the cell that has been free the longest, of any class; null when there is none.
    TableCell* dequeueCell();

    // The same among the cells of one class.
    template <class Cell>
    Cell* dequeueCell() {
        return static_cast<Cell*>(dequeueCellIf([](TableCell& cell) { return dynamic_cast<Cell*>(&cell) != nullptr; }));
    }

    TableCell* dequeueCellIf(const std::function<bool(TableCell&)>& isWanted);
    const std::deque<Ref<TableCell>>& freeCells() const { return m_freeCells; }

    // A list that has rows but could make none of those in view, for want of a file, is not worth showing: this throws
    // that file's MissingAsset, for each table in the tree that was filled so. Whatever shows a screen calls it once
    // the screen is built, where a MissingAsset is caught anyway, and the screen's refusal is the one line that tells
    // the file. A table that is shown tells the cells that it left out, once for each file in the run: here, or as it
    // comes on screen without being asked, or at once for a cell refused later.
    static void requireRows(Node& tree);

    // From beyond its limits, as after the loss of a row, a table springs back.
    void setContentOffset(Point offset) override;
    void onEnter() override;

protected:
    TableDataSource& dataSource() const { return m_dataSource; }
    int cellCount() const { return m_cellCount; }

    // The arrangement of the cells: the container's size, the lower-left corner of a cell, and the cell at or nearest
    // to a point of the container.
    virtual void updateContentSize();
    virtual Point offsetFromIndex(int index);
    virtual int indexFromOffset(Point offset);

    void didScroll() override;
    void didTap(Point inContainer) override;
    bool restsAtTop() const override { return m_fillOrder == FillOrder::TopDown; }

private:
    bool isHorizontal() const { return direction() == ScrollDirection::Horizontal; }
    bool runsDownwards() const { return !isHorizontal() && m_fillOrder == FillOrder::TopDown; }

    void measure();
    void showCellsInView();
    void showCell(int index);
    void freeCell(int index);
    void tellRefusals();

    TableDataSource& m_dataSource;
    TableDelegate* m_tableDelegate = nullptr;
    FillOrder m_fillOrder = FillOrder::BottomUp;

    bool m_isMeasured = false;
    int m_cellCount = 0;
    std::vector<float> m_starts; // Of each cell along the table, and then the table's length.
    std::map<int, Ref<TableCell>> m_shownCells;
    std::deque<Ref<TableCell>> m_freeCells;
    std::set<int> m_refusedCells;
    std::optional<MissingAsset> m_firstRefusal;
    std::vector<std::pair<int, MissingAsset>> m_untoldRefusals; // Until the table is known to be shown.
    bool m_isShown = false;
};

} // namespace engine
