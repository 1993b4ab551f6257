// The friends who can be asked for a gift, five to a row and a page at a time. The player ticks them, up to a limit
// that also counts those asked earlier in the day.
#pragma once

#include "engine/scene/Layer.h"
#include "screens/social/gifts/FriendInfoCells.h"

#include <cstdint>
#include <vector>

namespace UI {

class FriendGridViewLayer : public engine::Layer,
                            public engine::TableDataSource,
                            public engine::TableDelegate,
                            public Korvlib::EventTarget {
public:
    static constexpr int kFirstPage = 1;
    static constexpr int kDefaultLimit = 10;

    // Once, when the layer has its size.
    void createGridView();

    // The first page starts the list afresh, and a page that is there already is dropped.
    void setData(int page, int count, int limit, const std::vector<Data::AskForFriendInfo>& friends);
    void hideShowMore() { m_showMoreCell->setVisible(false); }

    // Those who are ticked, in the order of the list.
    std::vector<std::uint32_t> getAskForList() const;

    int numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;
    void tableCellTouched(engine::TableView& table, engine::TableCell& cell) override;

    Korvlib::Event<int> countChangedEvent;
    Korvlib::Event<bool> showMoreEvent;

private:
    SimpleFriendInfoCell* createSimpleFriendInfoCell();
    void onAvatarTouchededSlot(FriendInfoCell* cell);

    std::vector<Data::AskForFriendInfo> m_friends;
    int m_count = 0;
    int m_limit = kDefaultLimit;
    engine::TableView* m_table = nullptr;
    engine::Ref<engine::TableCell> m_showMoreCell;
};

} // namespace UI
