// The friends' ranking of the week that has ended. Its host removes it when it is done.
#pragma once

#include "data/RankItem.h"
#include "screens/social/shared/ListLayer.h"
#include "screens/social/shared/ModalLayer.h"

#include <vector>

namespace UI {

class LastWeekRankTableLayer : public ListLayer {
public:
    void reloadData(std::vector<Data::RankItem> rows);

    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<unsigned> avatarEvent;

private:
    bool isSpacer(int index) const { return index == 0 || index > std::ssize(m_rows); }
    int numberOfCells(engine::TableView&) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;

    std::vector<Data::RankItem> m_rows;
};

class LastWeekRankLayer : public ModalLayer {
public:
    // Null for an empty list, and, with the file named in the log, when one of its files is missing or damaged.
    static LastWeekRankLayer* createFromLayoutIfPresent(std::vector<Data::RankItem> rows);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<bool> doneEvent;

private:
    void onAvatarTouchededSlot(unsigned uid);
    void onBtnConfirmUpInside(engine::ControlEvent event);

    LastWeekRankTableLayer* m_lastWeekRankTableLayer = nullptr;
    engine::Button* m_btnConfirm = nullptr;
};

} // namespace UI
