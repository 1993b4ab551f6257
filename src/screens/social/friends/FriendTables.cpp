/*
 * Keeps the records of both tables and turns them into rows. A change goes into m_records first
 * and then to the table, which asks cellFor for its rows. Players are looked up by uid, and an
 * index found this way holds just until the records change.
 */
#include "screens/social/friends/FriendTables.h"

#include "screens/social/friends/FriendCells.h"

#include <algorithm>
#include <utility>

namespace UI {

using namespace engine;

void FriendListLayer::reloadData(std::vector<Data::FriendItem> players) {
    m_records = std::move(players);
    table().reloadData();
}

// Searches from the front and gives the index in m_records, not the table row; the first match
// wins.
std::optional<int> FriendListLayer::indexOf(unsigned uid) const {
    const auto found = std::ranges::find(m_records, uid, &Data::FriendItem::uid);
    if (found == m_records.end())
        return std::nullopt;
    return static_cast<int>(found - m_records.begin());
}

// The search row is made once and held for the life of the table, apart from the rows that are
// reused.
FriendsTabViewLayer::FriendsTabViewLayer()
    : FriendListLayer(FillOrder::TopDown), m_searchCell(&FriendSearchCell::createFromLayout()) {
    m_searchCell->searchEvent.connect(this, searchEvent);
}

// Defined here, where FriendSearchCell is a complete type; the header just declares it.
FriendsTabViewLayer::~FriendsTabViewLayer() = default;

void FriendsTabViewLayer::inviteFriendSuccess(unsigned uid) {
    if (const auto index = indexOf(uid)) {
        m_records[*index].handled = true;
        // Rows above the records shift the index: if the first record is at row 1, record 2 is
        // redrawn at row 3.
        table().updateCellAtIndex(firstRecordRow() + *index);
    }
}

TableCell* FriendsTabViewLayer::leadingCell() const {
    return m_searchCell;
}

TableCell* FriendsTabViewLayer::cellFor(const Data::FriendItem& player) {
    auto* cell = table().dequeueCell<InviteFriendCell>();
    if (!cell) {
        cell = &InviteFriendCell::createFromLayout();
        // Connected when the cell is made, not on reuse; a second connection would raise the event
        // twice for one touch.
        cell->inviteEvent.connect(this, inviteEvent);
        cell->avatarEvent.connect(this, avatarEvent);
    }
    cell->reloadData(player);
    return cell;
}

NewFriendsTabViewLayer::NewFriendsTabViewLayer() : FriendListLayer(FillOrder::BottomUp) {}

Data::FriendItem NewFriendsTabViewLayer::getInfoById(unsigned uid) const {
    const auto index = indexOf(uid);
    return index ? m_records[*index] : Data::FriendItem{};
}

void NewFriendsTabViewLayer::verifyAddFriendsSuccess(unsigned uid) {
    if (const auto index = indexOf(uid)) {
        m_records.erase(m_records.begin() + *index);
        // The records after the erased one have moved up, so redrawing a single row would not do.
        table().reloadKeepingOffset();
    }
}

void NewFriendsTabViewLayer::verifyAddFriendsFail(unsigned uid) {
    if (const auto index = indexOf(uid)) {
        m_records[*index].handled = false;
        table().reloadKeepingOffset();
    }
}

TableCell* NewFriendsTabViewLayer::cellFor(const Data::FriendItem& player) {
    auto* cell = table().dequeueCell<NewFriendCell>();
    if (!cell) {
        cell = &NewFriendCell::createFromLayout();
        cell->agreeEvent.connect(this, agreeEvent);
        cell->refuseEvent.connect(this, refuseEvent);
        cell->avatarEvent.connect(this, avatarEvent);
    }
    cell->reloadData(player);
    return cell;
}

} // namespace UI
