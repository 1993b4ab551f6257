// The league scene's standings beside the ladder of all leagues, and the introduction for a player who is in none.
#pragma once

#include "data/League.h"
#include "screens/social/shared/ListLayer.h"

#include <array>
#include <vector>

namespace engine {
class BitmapLabel;
}

namespace UI {

// The standings of one league, with the player's own cell above the list when the list does not
// reach them.
class LeagueListLeftTable : public ListLayer {
public:
    void setData(const Data::LeagueListData& data);

private:
    bool isDisplaySelfOnTop() const;
    int firstRankedRow() const;
    // True for the first and the last row. With 10 ranked players and no cell for the player,
    // those are 0 and 12.
    bool isSpacer(int index) const { return index == 0 || index >= firstRankedRow() + std::ssize(m_data.rows); }
    int numberOfCells(engine::TableView&) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;

    // A copy, from which the rows are worked out on each call, so any change to it must be
    // followed by a reload.
    Data::LeagueListData m_data;
};

// Highest first, scrolled to the player's league.
class LeagueListRightTable : public ListLayer {
public:
    LeagueListRightTable();

    void onNodeLoaded(engine::Node* node) override;

private:
    // With 5 leagues the spacers are 0 and 6, and the rungs are 1 to 5.
    bool isSpacer(int index) const { return index == 0 || index > std::ssize(m_leagues); }
    int numberOfCells(engine::TableView&) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;

    std::vector<Model::League> m_leagues;
};

// Binds only the left table, because the right one fills itself.
class LeagueListLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Needs the layout to be bound, as the table is null before that.
    void setData(const Data::LeagueListData& data) { m_leftTable->setData(data); }
    void bind(engine::LayoutBinder& layout) override;

private:
    LeagueListLeftTable* m_leftTable = nullptr;
};

class LeagueNotInvolvedLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    struct Slot {
        engine::BitmapLabel* addition = nullptr;
        engine::BitmapLabel* name = nullptr;
    };

    // As many slots as the numeric value of Highest. The layout must name a pair of labels for
    // each, numbered from 1 up to that value.
    std::array<Slot, static_cast<std::size_t>(_league_id::Highest)> m_slots;
};

} // namespace UI
