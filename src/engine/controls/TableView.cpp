#include "engine/controls/TableView.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Bounds the list for a data source that never takes from it.
constexpr std::size_t kMaxFreeCells = 64;

// A cell that only touches the view's edge is not in view.
constexpr Point kViewInset{0.01f, 0.01f};

} // namespace

TableView::TableView(TableDataSource& dataSource, Size viewSize, Node* container)
    : ScrollView(viewSize, container), m_dataSource(dataSource) {
    ScrollView::setDirection(ScrollDirection::Vertical);
}

void TableView::setDelegate(TableDelegate* delegate) {
    ScrollView::setDelegate(delegate);
    m_tableDelegate = delegate;
}

void TableView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    reloadData();
}

void TableView::setFillOrder(FillOrder order) {
    m_fillOrder = order;
    reloadData();
}

void TableView::reloadData() {
    measure();
    ScrollView::setContentOffset({0, runsDownwards() ? minOffset().y : 0});
}

void TableView::reloadKeepingOffset() {
    measure();
    setContentOffset(contentOffset());
}

void TableView::updateCellAtIndex(int index) {
    if (!cellAtIndex(index))
        return;
    freeCell(index);
    showCell(index);
}

TableCell* TableView::cellAtIndex(int index) const {
    const auto found = m_shownCells.find(index);
    return found == m_shownCells.end() ? nullptr : found->second.get();
}

TableCell* TableView::dequeueCell() {
    return dequeueCellIf([](TableCell&) { return true; });
}

TableCell* TableView::dequeueCellIf(const std::function<bool(TableCell&)>& isWanted) {
    const auto found = std::ranges::find_if(m_freeCells, [&](const Ref<TableCell>& cell) { return isWanted(*cell); });
    if (found == m_freeCells.end())
        return nullptr;
    TableCell* cell = *found;
    keepUntilFrameEnd(cell);
    m_freeCells.erase(found);
    return cell;
}

void TableView::setContentOffset(Point offset) {
    if (!m_isMeasured)
        measure();
    ScrollView::setContentOffset(offset);
    if (!isTouched())
        startGlide();
}

void TableView::onEnter() {
    if (!m_isMeasured)
        reloadData();
    tellRefusals();
    ScrollView::onEnter();
}

void TableView::updateContentSize() {
    m_starts.assign(1, 0);
    for (int index = 0; index < m_cellCount; ++index) {
        const Size size = m_dataSource.cellSize(*this, index);
        m_starts.push_back(m_starts.back() + (isHorizontal() ? size.width : size.height));
    }
    const float length = m_starts.back();
    container().setContentSize(isHorizontal() ? Size{length, viewSize().height} : Size{viewSize().width, length});
}

Point TableView::offsetFromIndex(int index) {
    if (isHorizontal())
        return {m_starts[index], 0};
    return {0, runsDownwards() ? m_starts.back() - m_starts[index + 1] : m_starts[index]};
}

int TableView::indexFromOffset(Point offset) {
    const float along = isHorizontal() ? offset.x : runsDownwards() ? m_starts.back() - offset.y : offset.y;
    const auto next = std::ranges::upper_bound(m_starts, along);
    return std::max(0, std::min(static_cast<int>(next - m_starts.begin()), m_cellCount) - 1);
}

void TableView::didScroll() {
    showCellsInView();
    ScrollView::didScroll();
}

void TableView::didTap(Point inContainer) {
    if (!m_tableDelegate || m_cellCount == 0 || !container().localBounds().contains(inContainer))
        return;
    if (const Ref<TableCell> cell = cellAtIndex(indexFromOffset(inContainer)))
        m_tableDelegate->tableCellTouched(*this, *cell);
}

void TableView::requireRows(Node& tree) {
    if (auto* table = dynamic_cast<TableView*>(&tree)) {
        if (table->m_firstRefusal && table->m_shownCells.empty())
            throw *table->m_firstRefusal;
    }
    for (const Ref<Node>& child : tree.children())
        requireRows(*child);
    if (auto* table = dynamic_cast<TableView*>(&tree))
        table->tellRefusals();
}

void TableView::tellRefusals() {
    m_isShown = true;
    for (const auto& [index, missing] : std::exchange(m_untoldRefusals, {}))
        missing.reportOnce(fmt::format("the cell {} of a table", index));
}

void TableView::measure() {
    while (!m_shownCells.empty())
        freeCell(m_shownCells.begin()->first);
    m_refusedCells.clear();
    m_firstRefusal.reset();
    m_untoldRefusals.clear();
    m_isMeasured = true;
    m_cellCount = m_dataSource.numberOfCells(*this);
    updateContentSize();
}

void TableView::showCellsInView() {
    if (m_cellCount <= 0)
        return;
    const Rect view = container().toParent().inverse().apply(localBounds());
    const int atLowCorner = indexFromOffset(view.origin + kViewInset);
    const int atHighCorner = indexFromOffset(Point{view.maxX(), view.maxY()} - kViewInset);
    const int first = std::min(atLowCorner, atHighCorner);
    const int last = std::max(atLowCorner, atHighCorner);

    while (!m_shownCells.empty() && m_shownCells.begin()->first < first)
        freeCell(m_shownCells.begin()->first);
    while (!m_shownCells.empty() && m_shownCells.rbegin()->first > last)
        freeCell(m_shownCells.rbegin()->first);
    for (int index = first; index <= last; ++index) {
        if (!cellAtIndex(index) && !m_refusedCells.contains(index))
            showCell(index);
    }
}

// A cell that cannot be made for want of a file stays empty, and the table goes on without it. It is not asked for
// again on the next frames of a scroll, which would read its files on each. Before the table is shown, whatever shows
// it may yet refuse it whole, and that refusal tells the file; a table that is not known to be shown by the next frame
// (a page of tabs that is not on screen) tells it then, unless something has by then.
void TableView::showCell(int index) {
    Ref<TableCell> cell;
    try {
        cell = m_dataSource.tableCellAtIndex(*this, index);
    } catch (const MissingAsset& missing) {
        if (m_isShown)
            missing.reportOnce(fmt::format("the cell {} of a table", index));
        else {
            m_untoldRefusals.emplace_back(index, missing);
            Scheduler::shared().post(
                [missing, index] { missing.reportOnce(fmt::format("the cell {} of a table", index)); });
        }
        m_refusedCells.insert(index);
        if (!m_firstRefusal)
            m_firstRefusal = missing;
    }
    if (!cell)
        return;
    std::erase(m_freeCells, cell);
    if (cellAtIndex(cell->m_index) == cell)
        m_shownCells.erase(cell->m_index);

    m_shownCells[index] = cell;
    cell->m_index = index;
    cell->setAnchor({});
    cell->setPosition(offsetFromIndex(index));
    container().addChild(cell);
}

// The cell is not cleaned up, so that the animations which its layout started go on when it returns.
void TableView::freeCell(int index) {
    const Ref<TableCell> cell = m_shownCells.extract(index).mapped();
    cell->m_index = TableCell::kNoIndex;
    container().removeChild(cell, false);
    m_freeCells.push_back(cell);
    if (m_freeCells.size() > kMaxFreeCells)
        m_freeCells.pop_front();
}

} // namespace engine
