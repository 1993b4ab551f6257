/*
 * Displays one reply of the world rank as a scrolling table beneath the player's saved name and
 * score. create() loads the layout and then hands the reply to the table, which keeps the rows and
 * builds its view over them. The view asks for cells by index, and each cell is reused where
 * possible and filled afresh. The player's own row gets a different background.
 */
#include "screens/social/worldrank/WorldRankLayer.h"

#include "engine/controls/Button.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "player/UserDataHelper.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchPriority.h"

#include <array>

namespace UI {

using namespace engine;

namespace {

constexpr Size kRowSize{653, 114};
constexpr Point kTablePosition{10, 0};
// Indexed by row from 0, so the order here is the order of the places.
constexpr std::array kMedals{"img/WorldRank/icon_1st.png", "img/WorldRank/icon_2nd.png", "img/WorldRank/icon_3rd.png"};
constexpr const char* kCellLayout = "ccb/TableCell/WorldRankCell";

} // namespace

void WorldRankCell::bind(LayoutBinder& layout) {
    layout.member("m_score", m_score);
    layout.member("m_name", m_name);
    layout.member("m_rankIcon", m_rankIcon);
    layout.member("m_bg", m_bg);
    layout.member("m_index", m_place);
}

void WorldRankCell::setData(const Data::StructWorldRank& row, int index) {
    m_name->setString(row.name);
    m_score->setString(std::to_string(row.score));

    // Rows 0 to 2 show a medal, and row 3 shows the number 4. Both visibilities are set each time,
    // because a reused cell may come from a row of the other sort.
    const bool hasMedal = index < std::ssize(kMedals);
    m_rankIcon->setVisible(hasMedal);
    m_place->setVisible(!hasMedal);
    if (hasMedal)
        m_rankIcon->setFrame(kMedals[index]);
    else
        m_place->setString(std::to_string(index + 1));
}

void WorldRankCell::setSelected(bool selected) {
    // The plain frame is set as well, or a reused cell would keep the highlight of the player's
    // row.
    m_bg->setFrame(selected ? "img/WorldRank/bg_table_selected.png" : "img/WorldRank/bg_table.png");
}

void WorldRankTable::setData(std::vector<Data::StructWorldRank> rows, int place) {
    // The rows are the whole of the rank: a table that can make none of them keeps the rank shut.
    m_rows = std::move(rows);
    // The rows and the place are stored before the view is made, since the view draws on both
    // through this data source.
    m_ownPlace = place;

    // The base is private, so the conversion is allowed only inside this class. make() could not
    // do it by itself, and therefore receives a reference already converted.
    TableDataSource& source = *this;
    auto* table = make<engine::TableView>(source, contentSize());
    table->setPosition(kTablePosition);
    table->setFillOrder(FillOrder::TopDown);
    table->setTouchPriority(kPopUpButtonPriority);
    addChild(table);
}

Size WorldRankTable::cellSize(engine::TableView&, int) {
    return kRowSize;
}

TableCell* WorldRankTable::tableCellAtIndex(engine::TableView& table, int index) {
    WorldRankCell* cell = table.dequeueCell<WorldRankCell>();
    if (!cell)
        cell = &LayoutFileHelper::create<WorldRankCell>(kCellLayout);
    cell->setData(m_rows[index], index);
    // The place counts from 1 and the index from 0: place 3 marks index 2. A place of 0 can match
    // no row.
    cell->setSelected(index + 1 == m_ownPlace);
    return cell;
}

WorldRankLayer* WorldRankLayer::create(const Data::StructWorldRankResponse& reply, Object* owner) {
    // The data is set inside the callback, so that a failure to make the rows also ends in null
    // and not just a failure to load the layout.
    return createOrNull("ccb/WorldRank", [&]() -> WorldRankLayer& {
        auto& layer = LayoutFileHelper::create<WorldRankLayer>("ccb/WorldRank", owner);
        layer.setData(reply);
        return layer;
    });
}

void WorldRankLayer::bind(LayoutBinder& layout) {
    layout.member("m_worldRankTable", m_worldRankTable);
    layout.member("m_rankIcon", m_rankIcon);
    layout.member("m_score", m_score);
    layout.member("m_nameLabel", m_nameLabel);
    layout.member("m_backButton", m_backButton);
    layout.handler("onBtnBackUpInside", this, &WorldRankLayer::onBtnBackUpInside);
}

void WorldRankLayer::onNodeLoaded(Node*) {
    // The heading comes from the player's local data, not from the reply. Without a saved name,
    // the label keeps the text that it has.
    const Utils::UserDataHelper& saved = Utils::UserDataHelper::getInstance();
    if (const auto name = saved.getUserName())
        m_nameLabel->setString(*name);
    m_score->setString(std::to_string(saved.getTotalScore()));
    m_backButton->setTouchPriority(kPopUpButtonPriority);
}

void WorldRankLayer::onBtnBackUpInside() {
    // The mask belongs to the scene, so removing this layer would not take it away.
    Controller::SceneManager::sharedSceneManager().currentScene()->hidePopUpMask();
    removeFromParent();
}

} // namespace UI
