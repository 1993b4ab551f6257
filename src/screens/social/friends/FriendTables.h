// The two tables of the friends scene. They pass the events of their rows on, and ignore an id that they do not list.
#pragma once

#include "screens/social/friends/FriendItem.h"
#include "screens/social/shared/RecordListLayer.h"

#include <optional>
#include <string>
#include <vector>

namespace UI {

class FriendSearchCell;

class FriendListLayer : public RecordListLayer<Data::FriendItem> {
public:
    void reloadData(std::vector<Data::FriendItem> players);

    Korvlib::Event<unsigned> avatarEvent;

protected:
    explicit FriendListLayer(engine::FillOrder fillOrder) : RecordListLayer(fillOrder) {}

    std::optional<int> indexOf(unsigned uid) const;
};

// The search row, and under it the recommended players.
class FriendsTabViewLayer : public FriendListLayer {
public:
    FriendsTabViewLayer();
    ~FriendsTabViewLayer() override;

    void inviteFriendSuccess(unsigned uid);

    Korvlib::Event<unsigned> inviteEvent;
    Korvlib::Event<const std::string&> searchEvent;

private:
    engine::TableCell* cellFor(const Data::FriendItem& player) override;
    engine::TableCell* leadingCell() const override;

    engine::Ref<FriendSearchCell> m_searchCell;
};

// The requests, from the bottom up.
class NewFriendsTabViewLayer : public FriendListLayer {
public:
    NewFriendsTabViewLayer();

    int getMsgCount() const { return static_cast<int>(m_records.size()); }
    Data::FriendItem getInfoById(unsigned uid) const;
    void clearAllDatas() { reloadData({}); }

    // The first removes the request, the second lets it be answered again. Neither scrolls the table.
    void verifyAddFriendsSuccess(unsigned uid);
    void verifyAddFriendsFail(unsigned uid);

    Korvlib::Event<unsigned> agreeEvent;
    Korvlib::Event<unsigned> refuseEvent;

private:
    engine::TableCell* cellFor(const Data::FriendItem& player) override;
};

} // namespace UI
