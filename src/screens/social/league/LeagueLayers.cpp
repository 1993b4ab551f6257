/*
 * Builds the two tables of the league scene and the introduction. The left table works out its
 * rows from the data it was last given: a spacer, the title, perhaps the player's own cell, the
 * ranked players and a closing spacer. The right table needs no data from outside, as it takes the
 * leagues from the factory and the player's league from the global data. In both, the row count,
 * the sizes and the cells must agree on which index is a spacer.
 */
#include "screens/social/league/LeagueLayers.h"

#include "engine/text/BitmapLabel.h"
#include "online/config/LeagueFactory.h"
#include "player/GlobalData.h"
#include "screens/social/league/LeagueCells.h"
#include "screens/social/league/LeagueResourceHelper.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI {

using namespace engine;

namespace {

constexpr Size kListSpacerSize{672, 11};
constexpr Size kHeadingSize{672, 109};
constexpr Size kRankedRowSize{672, 96};
// Row 0 is the upper spacer.
constexpr int kTitleRow = 1;
// A player at place 100 gets no cell of their own above the list; one at place 101 does.
constexpr int kLastListedPlace = 100;

constexpr Size kLadderSpacerSize{220, 15};
constexpr Size kRungSize{220, 250};
constexpr int kSpacerCount = 2;

// Reuses a cell of this type if the table has one to spare, and otherwise loads one from the
// layout file. The values go to the cell's setData() in the order given. A reused cell still shows
// its former entry until then.
template <class Cell, class... Values>
Cell* filledCell(engine::TableView& table, std::string_view file, const Values&... values) {
    auto* cell = table.dequeueCell<Cell>();
    if (!cell)
        cell = &LayoutFileHelper::create<Cell>(file);
    cell->setData(values...);
    return cell;
}

_league_id ownLeague() {
    return static_cast<_league_id>(Data::GlobalData::sharedGlobalData().getLeagueId());
}

void bindBackButton(LayoutBinder& layout) {
    layout.handler("onBtnBackUpInside",
                   [](Node*, ControlEvent) { Controller::SceneManager::sharedSceneManager().popScene(); });
}

} // namespace

void LeagueListLeftTable::setData(const Data::LeagueListData& data) {
    m_data = data;
    table().reloadData();
}

// A percentage puts the player on top whatever its value, a place only when it is beyond the list.
// Any other display type shows no such cell.
bool LeagueListLeftTable::isDisplaySelfOnTop() const {
    using enum Data::LeagueListItemData::DisplayType;
    const Data::LeagueListItemData& own = m_data.own;
    return own.displayType == Percentage || (own.displayType == Place && own.position > kLastListedPlace);
}

int LeagueListLeftTable::firstRankedRow() const {
    // The ranked rows start at 2, or at 3 when the player's own cell comes between.
    return kTitleRow + (isDisplaySelfOnTop() ? 2 : 1);
}

int LeagueListLeftTable::numberOfCells(engine::TableView&) {
    // With 100 ranked rows and the player's own cell this is 3 + 100 + 1 = 104, the last being the
    // lower spacer at index 103.
    return firstRankedRow() + static_cast<int>(m_data.rows.size()) + 1;
}

Size LeagueListLeftTable::cellSize(engine::TableView&, int index) {
    // Has to be asked first, since index 0 is also below firstRankedRow() and would get the height
    // of a heading.
    if (isSpacer(index))
        return kListSpacerSize;
    return index < firstRankedRow() ? kHeadingSize : kRankedRowSize;
}

TableCell* LeagueListLeftTable::tableCellAtIndex(engine::TableView& table, int index) {
    if (isSpacer(index))
        return nullptr;
    if (index == kTitleRow)
        return filledCell<LeagueTitleCell>(table, "TableCell/LeagueTitleCell", m_data.own.leagueId, m_data.countDown);
    if (index < firstRankedRow())
        return filledCell<LeagueTopSelfCell>(table, "TableCell/LeagueTopSelfCell", m_data.own);
    return filledCell<LeagueRankCell>(table, "TableCell/LeagueRankCell", m_data.rows[index - firstRankedRow()]);
}

LeagueListRightTable::LeagueListRightTable() : m_leagues(Model::LeagueFactory::sharedLeagueFactory().getLeagues()) {
    // Reverses this table's own copy; the factory's list keeps its order.
    std::ranges::reverse(m_leagues);
}

void LeagueListRightTable::onNodeLoaded(Node* node) {
    ListLayer::onNodeLoaded(node);
    const auto own = std::ranges::find(m_leagues, ownLeague(), &Model::League::getId);
    // A player whose league is not in the list leaves the table where it was.
    if (own == m_leagues.end())
        return;

    // Offsets count from the bottom, so the rungs below the player's decide how far to scroll. In
    // a view 700 high with two rungs below, the result is (700 - 250) / 2 - 2 * 250 - 15 = -290.
    const auto rungsBelow = static_cast<float>(m_leagues.end() - own - 1);
    const float centred =
        (contentSize().height - kRungSize.height) / 2 - rungsBelow * kRungSize.height - kLadderSpacerSize.height;
    // Keeps the ends of the ladder at the edges of the view: for the lowest rung the same sum
    // gives 225 - 15 = 210, which is cut to 0.
    table().setContentOffset({0, std::max(std::min(centred, 0.0f), table().minOffset().y)});
}

int LeagueListRightTable::numberOfCells(engine::TableView&) {
    return static_cast<int>(m_leagues.size()) + kSpacerCount;
}

Size LeagueListRightTable::cellSize(engine::TableView&, int index) {
    return isSpacer(index) ? kLadderSpacerSize : kRungSize;
}

TableCell* LeagueListRightTable::tableCellAtIndex(engine::TableView& table, int index) {
    if (isSpacer(index))
        return nullptr;
    // The upper spacer shifts the rungs by one, so row 1 shows m_leagues[0].
    const _league_id id = m_leagues[index - 1].getId();
    const std::string avatarUrl = id == ownLeague() ? Data::GlobalData::sharedGlobalData().getAvatar() : "";
    return filledCell<LeagueLevelCell>(table, "TableCell/LeagueLevelCell", id, avatarUrl);
}

void LeagueListLayer::bind(LayoutBinder& layout) {
    layout.member("m_leftTable", m_leftTable);
    bindBackButton(layout);
}

void LeagueNotInvolvedLayer::bind(LayoutBinder& layout) {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // The layout numbers its labels from 1, the array from 0.
        layout.member(fmt::format("m_levelAddition{}", i + 1), m_slots[i].addition);
        layout.member(fmt::format("m_name{}", i + 1), m_slots[i].name);
    }
    bindBackButton(layout);
}

void LeagueNotInvolvedLayer::onNodeLoaded(Node*) {
    const std::vector<Model::League>& leagues = Model::LeagueFactory::sharedLeagueFactory().getLeagues();
    // Stops at the shorter of the two: further slots keep the layout's text, and further leagues
    // are not shown. The order is the factory's, not the reversed one of the ladder.
    for (std::size_t i = 0; i < std::min(leagues.size(), m_slots.size()); ++i) {
        m_slots[i].addition->setString(LeagueResourceHelper::additionById(leagues[i].getId()));
        m_slots[i].name->setString(leagues[i].getName());
    }
}

} // namespace UI
