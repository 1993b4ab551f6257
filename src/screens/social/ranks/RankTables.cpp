/*
 * Feeds a table view from copied friend rows and a short list of fixed cells, with an empty spacer
 * at each end. RankTableViewLayer::setData() builds the logged-in or the logged-out table, passes
 * its events on and swaps it in for the former one. Friend cells are recycled and point into
 * m_rows, while the cells in m_lastCells are kept. Changes to the player's own row go through
 * changeOwnRow(), and the countdowns run on a one-second tick.
 */
#include "screens/social/ranks/RankTables.h"

#include "screens/social/friends/InvitFriendCell.h"
#include "ui/tables/Tables.h"

#include <algorithm>

namespace UI {

using namespace engine;

namespace {

constexpr Size kRowSize{502, 107};
constexpr int kSpacerCount = 2;
constexpr int kFriendCellTag = 5;
constexpr std::size_t kFullPage = 30;
constexpr float kTickSeconds = 1;

} // namespace

RankTableViewBase::RankTableViewBase(std::vector<Data::RankItem> rows, Data::RankItem ownRow, Size size)
    : m_rows(std::move(rows)), m_table(make<UI::TableView>(*this, size)), m_ownRow(std::move(ownRow)) {
    m_ownRow.isSelf = true;
    setContentSize(size);
    addChild(m_table);
}

void RankTableViewBase::appendOwnCell() {
    m_ownCell = &RankTableCell::createFromLayout(&m_ownRow);
    chainRowEvents(*m_ownCell, this);
    appendCell(m_ownCell);
}

void RankTableViewBase::setComment(const std::string& text) {
    changeOwnRow([&text](Data::RankItem& row) { row.comment = text; });
}

void RankTableViewBase::changeUsePet(_pet_id pet, int level) {
    changeOwnRow([=](Data::RankItem& row) {
        row.petId = pet;
        row.petLevel = level;
    });
}

// The player may be held twice: as a row of the list and as m_ownRow, which is kept even when no
// cell shows it. Both copies are changed so that they agree. m_ownCell is null when the list
// already holds the player.
void RankTableViewBase::changeOwnRow(const std::function<void(Data::RankItem&)>& change) {
    if (const auto listed = std::ranges::find(m_rows, true, &Data::RankItem::isSelf); listed != m_rows.end())
        change(*listed);
    change(m_ownRow);
    if (m_ownCell)
        m_ownCell->reloadData();
    m_table->reloadKeepingOffset();
}

int RankTableViewBase::numberOfCells(engine::TableView&) {
    return static_cast<int>(m_rows.size() + m_lastCells.size()) + kSpacerCount;
}

// Index 0 is the first spacer and the friends follow from 1. With three friends and two last
// cells, index 4 gives position 0, index 5 gives 1, and index 6, the other spacer, gives 2 and so
// null. The signed sizes let index 0 come out as -4 rather than wrap.
TableCell* RankTableViewBase::lastCellAt(int index) const {
    const auto position = index - 1 - std::ssize(m_rows);
    return position >= 0 && position < std::ssize(m_lastCells) ? m_lastCells[position].get() : nullptr;
}

Size RankTableViewBase::cellSize(engine::TableView&, int index) {
    if (isFriendRow(index))
        return kRowSize;
    const TableCell* cell = lastCellAt(index);
    return cell ? cell->contentSize() : kRankSpacerSize;
}

TableCell* RankTableViewBase::tableCellAtIndex(engine::TableView&, int index) {
    if (!isFriendRow(index))
        return lastCellAt(index);

    // Cells given this tag here are RankTableCells, which the cast relies on. Row events are
    // chained when a cell is made, not when it is reused, so that they are not connected twice.
    auto* cell = static_cast<RankTableCell*>(m_table->dequeueCellWithTag(kFriendCellTag));
    if (!cell) {
        cell = &RankTableCell::createFromLayout(nullptr);
        cell->setTag(kFriendCellTag);
        chainRowEvents(*cell, this);
    }
    cell->setData(&m_rows[index - 1]);
    return cell;
}

RankLoginedTableViewLayer::RankLoginedTableViewLayer(std::vector<Data::RankItem> rows, Data::RankItem ownRow, Size size,
                                                     int index)
    : RankTableViewBase(std::move(rows), std::move(ownRow), size) {
    // 30 rows bring the ShowMoreCell, 29 do not. The last cells have to be appended before
    // setContentOffsetByIndex(), which counts them for its limit.
    if (m_rows.size() >= kFullPage)
        appendCell(make<ShowMoreCell>(kRowSize));
    if (!isSelfInList())
        appendOwnCell();
    appendCell(make<InvitFriendCell>());

    m_table->setDelegate(this);
    m_table->setFillOrder(FillOrder::TopDown);
    setContentOffsetByIndex(index);
    schedule(&RankLoginedTableViewLayer::downTime, kTickSeconds);
}

bool RankLoginedTableViewLayer::isSelfInList() const {
    return std::ranges::any_of(m_rows, &Data::RankItem::isSelf);
}

// Adds the height of each skipped row to the smallest offset: with two rows or more, an index of 2
// adds 2 x 107 = 214. The loop starts past the first spacer and ends at the table's last index,
// however large the argument; zero or less adds nothing.
void RankLoginedTableViewLayer::setContentOffsetByIndex(int index) {
    Point offset = m_table->minOffset();
    for (int row = 1; row <= std::min(index, numberOfCells(*m_table) - 1); ++row)
        offset.y += cellSize(*m_table, row).height;
    m_table->setContentOffset(offset);
}

void RankLoginedTableViewLayer::updatePowerCountDown(const Data::RankItem& row) {
    if (const auto found = std::ranges::find(m_rows, row.uid, &Data::RankItem::uid); found != m_rows.end())
        found->soapCoolDown = row.soapCoolDown;
}

// The cells are updated where they stand: a reload would end a comment that is being typed.
void RankLoginedTableViewLayer::downTime() {
    // Counts down to 0 and stays there: 5 becomes 4, while 1 and 0 both give 0. This goes on
    // during a touch, when just the display waits, so the first tick afterwards shows the right
    // time.
    for (Data::RankItem& row : m_rows)
        row.soapCoolDown = std::max(row.soapCoolDown, 1) - 1;
    if (m_table->isTouched() || m_table->isDragging())
        return;
    for (int index = 1; index <= std::ssize(m_rows); ++index) {
        const Data::RankItem& row = m_rows[index - 1];
        if (auto* cell = static_cast<RankTableCell*>(m_table->cellAtIndex(index)))
            cell->setCountDown(row.isSelf, row.soapCoolDown);
    }
}

void RankLoginedTableViewLayer::tableCellTouched(engine::TableView&, TableCell& cell) {
    if (dynamic_cast<InvitFriendCell*>(&cell))
        inviteFriendsEvent.fire(true);
    else if (dynamic_cast<ShowMoreCell*>(&cell))
        showMoreEvent.fire(true);
}

// With no friend rows the table has four entries: spacer, own row, login cell, spacer.
RankLoggoutedTableViewLayer::RankLoggoutedTableViewLayer(Data::RankItem ownRow, Size size)
    : RankTableViewBase({}, std::move(ownRow), size) {
    appendOwnCell();
    LoginCell* login = &LoginCell::createFromLayout();
    login->loginEvent.connect(this, loginEvent);
    appendCell(login);
    m_table->setFillOrder(FillOrder::TopDown);
}

void RankTableViewLayer::setData(bool loggedIn, std::vector<Data::RankItem> rows, Data::RankItem ownRow, int index) {
    RankTableViewBase* former = m_tableLayer;
    if (loggedIn) {
        // The new table is complete before m_tableLayer changes or the former one is removed, so
        // an exception while it is built leaves the panel as it was.
        auto* layer = make<RankLoginedTableViewLayer>(std::move(rows), std::move(ownRow), contentSize(), index);
        layer->showMoreEvent.connect(this, showMoreEvent);
        layer->inviteFriendsEvent.connect(this, inviteFriendsEvent);
        m_tableLayer = layer;
    } else {
        auto* layer = make<RankLoggoutedTableViewLayer>(std::move(ownRow), contentSize());
        layer->loginEvent.connect(this, loginEvent);
        m_tableLayer = layer;
    }
    if (former)
        former->removeFromParent();
    chainRowEvents(*m_tableLayer, this);
    addChild(m_tableLayer);
}

void RankTableViewLayer::updatePowerCountDown(const Data::RankItem& row) {
    // The cast gives null both before setData() and for the logged-out table, which has no
    // countdowns.
    if (auto* layer = dynamic_cast<RankLoginedTableViewLayer*>(m_tableLayer))
        layer->updatePowerCountDown(row);
}

void RankTableViewLayer::setComment(const std::string& text) {
    if (m_tableLayer)
        m_tableLayer->setComment(text);
}

void RankTableViewLayer::changeUsePet(_pet_id pet, int level) {
    if (m_tableLayer)
        m_tableLayer->changeUsePet(pet, level);
}

} // namespace UI
