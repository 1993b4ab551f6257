// The two tables that the friends' rank panel may hold. Each is a column of friends' rows and then a few cells of its
// own, between two spacers. They keep copies of the rows, and never change their number, since cells point to them.
#pragma once

#include "engine/scene/Layer.h"
#include "screens/social/ranks/RankCells.h"

#include <functional>
#include <string>
#include <vector>

namespace UI {

class TableView;

class RankTableViewBase : public engine::Layer,
                          public RankRowEvents,
                          public Korvlib::EventTarget,
                          public engine::TableDataSource {
public:
    void setComment(const std::string& text);
    void changeUsePet(_pet_id pet, int level);

protected:
    RankTableViewBase(std::vector<Data::RankItem> rows, Data::RankItem ownRow, engine::Size size);

    void appendCell(engine::TableCell* cell) { m_lastCells.emplace_back(cell); }
    void appendOwnCell();

    int numberOfCells(engine::TableView&) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;

    std::vector<Data::RankItem> m_rows;
    TableView* m_table;

private:
    void changeOwnRow(const std::function<void(Data::RankItem&)>& change);
    bool isFriendRow(int index) const { return index >= 1 && index <= std::ssize(m_rows); }
    engine::TableCell* lastCellAt(int index) const;

    Data::RankItem m_ownRow;
    RankTableCell* m_ownCell = nullptr;
    std::vector<engine::Ref<engine::TableCell>> m_lastCells;
};

class RankLoginedTableViewLayer : public RankTableViewBase, private engine::TableDelegate {
public:
    // The first `index` rows start scrolled out of sight.
    RankLoginedTableViewLayer(std::vector<Data::RankItem> rows, Data::RankItem ownRow, engine::Size size, int index);

    // Shows with the next tick.
    void updatePowerCountDown(const Data::RankItem& row);

    Korvlib::Event<bool> showMoreEvent;
    Korvlib::Event<bool> inviteFriendsEvent;

private:
    bool isSelfInList() const;
    void setContentOffsetByIndex(int index);
    void downTime();
    void tableCellTouched(engine::TableView& table, engine::TableCell& cell) override;
};

class RankLoggoutedTableViewLayer : public RankTableViewBase {
public:
    RankLoggoutedTableViewLayer(Data::RankItem ownRow, engine::Size size);

    Korvlib::Event<bool> loginEvent;
};

// The panel that a layout places. It asks nothing of the server: its host fills it, and acts on its events.
class RankTableViewLayer : public engine::Layer, public RankRowEvents, public Korvlib::EventTarget {
public:
    // Throws MissingAsset, and keeps the table that it had, when the cells of its own can not be made.
    void setData(bool loggedIn, std::vector<Data::RankItem> rows, Data::RankItem ownRow, int index);

    // These do nothing before setData().
    void updatePowerCountDown(const Data::RankItem& row);
    void setComment(const std::string& text);
    void changeUsePet(_pet_id pet, int level);

    Korvlib::Event<bool> showMoreEvent;
    Korvlib::Event<bool> inviteFriendsEvent;
    Korvlib::Event<bool> loginEvent;

private:
    RankTableViewBase* m_tableLayer = nullptr;
};

} // namespace UI
