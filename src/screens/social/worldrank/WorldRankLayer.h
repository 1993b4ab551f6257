// The server's best players, under the player's own name and total score. It is shown over the scene's pop-up mask, and
// only displays the one reply that it is given. Without the files of its rows, it is not made.
#pragma once

#include "data/replies/Account.h"
#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"

#include <vector>

namespace engine {
class BitmapLabel;
class Button;
class Label;
class Sprite;
} // namespace engine

namespace UI {

class WorldRankCell : public engine::TableCell, public engine::LayoutBindable {
public:
    // `index` counts from 0.
    void setData(const Data::StructWorldRank& row, int index);
    void setSelected(bool selected);

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::BitmapLabel* m_score = nullptr;
    engine::Label* m_name = nullptr;
    engine::Sprite* m_rankIcon = nullptr;
    engine::Sprite* m_bg = nullptr;
    engine::BitmapLabel* m_place = nullptr;
};

class WorldRankTable : public engine::Layer, private engine::TableDataSource {
public:
    // Once. `place` is the player's own, from 1; 0 marks no row. When none of the rows can be made, the rank is not
    // shown: whatever shows it finds its table empty for want of their file.
    void setData(std::vector<Data::StructWorldRank> rows, int place);

private:
    int numberOfCells(engine::TableView&) override { return static_cast<int>(m_rows.size()); }
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;

    std::vector<Data::StructWorldRank> m_rows;
    int m_ownPlace = 0;
};

class WorldRankLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    // Null, with the file named in the log, when a file that it needs is missing or damaged.
    static WorldRankLayer* create(const Data::StructWorldRankResponse& reply, engine::Object* owner);

    // Once. Throws MissingAsset when the rows cannot be made.
    void setData(const Data::StructWorldRankResponse& reply) {
        m_worldRankTable->setData(reply.ranks, reply.selectedRank);
    }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void onBtnBackUpInside();

    WorldRankTable* m_worldRankTable = nullptr;
    engine::Sprite* m_rankIcon = nullptr;
    engine::BitmapLabel* m_score = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Button* m_backButton = nullptr;
};

} // namespace UI
