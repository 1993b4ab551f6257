/*
 * Shows the friends in a table that ends in a cell for loading more, and holds the number of ticks
 * to a limit. createGridView() has to run before setData(), which uses the table and the cell it
 * makes. The rows point into m_friends, so a touch changes the list itself, and getAskForList()
 * reads the ticks back from there.
 */
#include "screens/social/gifts/FriendGridViewLayer.h"

#include "ui/tables/Tables.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;

namespace {

constexpr Size kRowSize{120, 150};
constexpr Size kShowMoreSize{600, 107};
constexpr int kPerRow = SimpleFriendInfoCell::kFriendsPerRow;
constexpr int kPageSize = 30;
constexpr int kShowMoreThreshold = 20; // Friends for each page loaded.

} // namespace

void FriendGridViewLayer::createGridView() {
    m_showMoreCell = make<ShowMoreCell>(kShowMoreSize);
    m_table = make<engine::TableView>(*this, contentSize());
    m_table->setTouchPriority(kModalListPriority);
    m_table->setDelegate(this);
    m_table->setFillOrder(FillOrder::TopDown);
    addChild(m_table);
}

void FriendGridViewLayer::setData(int page, int count, int limit, const std::vector<Data::AskForFriendInfo>& friends) {
    if (page == kFirstPage)
        m_friends.clear();
    m_count = count;
    m_limit = limit;
    // Page 2 is added while at most 30 friends are held; with 45 held, 30 >= 45 fails and the
    // repeated page is dropped. Inserting can move the list in memory, so the rows must be
    // reloaded before their pointers are used again.
    if ((page - kFirstPage) * kPageSize >= std::ssize(m_friends))
        m_friends.insert(m_friends.end(), friends.begin(), friends.end());

    const float formerTop = m_table->minOffset().y;
    m_table->reloadData();
    if (page != kFirstPage)
        m_table->setContentOffset({0, formerTop});
    m_showMoreCell->setVisible(std::ssize(m_friends) >= page * kShowMoreThreshold);
}

std::vector<std::uint32_t> FriendGridViewLayer::getAskForList() const {
    std::vector<std::uint32_t> uids;
    for (const Data::AskForFriendInfo& info : m_friends) {
        if (info.ticked && !info.asked)
            uids.push_back(info.uid);
    }
    return uids;
}

int FriendGridViewLayer::numberOfCells(engine::TableView&) {
    // Rounds up: 7 friends make (7 + 4) / 5 = 2 rows, and the show-more cell is the third. That
    // cell is counted even while it is hidden.
    const int rows = (static_cast<int>(m_friends.size()) + kPerRow - 1) / kPerRow;
    return rows == 0 ? 0 : rows + 1;
}

Size FriendGridViewLayer::cellSize(engine::TableView&, int) {
    return kRowSize;
}

TableCell* FriendGridViewLayer::tableCellAtIndex(engine::TableView& table, int index) {
    if (index + 1 == numberOfCells(table))
        return m_showMoreCell;
    auto* row = table.dequeueCell<SimpleFriendInfoCell>();
    if (!row)
        row = createSimpleFriendInfoCell();
    row->loadData(std::span(m_friends).subspan(static_cast<std::size_t>(index) * kPerRow));
    return row;
}

SimpleFriendInfoCell* FriendGridViewLayer::createSimpleFriendInfoCell() {
    SimpleFriendInfoCell* row = &SimpleFriendInfoCell::createFromLayout();
    // Connected only on creation, because a reused row still has its connection and a second one
    // would count each touch twice.
    row->avatarTouchedEvent.connect(this, &FriendGridViewLayer::onAvatarTouchededSlot);
    return row;
}

void FriendGridViewLayer::tableCellTouched(engine::TableView&, TableCell& cell) {
    if (&cell == m_showMoreCell.get() && cell.isVisible())
        showMoreEvent.fire(true);
}

void FriendGridViewLayer::onAvatarTouchededSlot(FriendInfoCell* cell) {
    // With 10 of 10 ticked, another tick is refused, but unticking still works and gives 9. The
    // count is changed before checked() flips the state that isChecked() reports.
    if (cell->isDisable() || (cell->isChecked() ? m_count <= 0 : m_count >= m_limit))
        return;
    m_count += cell->isChecked() ? -1 : 1;
    cell->checked();
    countChangedEvent.fire(m_count);
}

} // namespace UI
