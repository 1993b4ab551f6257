// The packs that the diamond shop sells, and its list of them. A tap on a pack orders it and closes the shop.
#pragma once

#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"

#include <vector>

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
} // namespace engine

namespace Data {

struct DiamondData {
    int price = 0; // In yuan. It also names the pack in an order.
    int count = 0;
    int addition = 0;
};

class DiamondDataFactory {
public:
    // The bonuses are far larger until the player has made a purchase.
    static std::vector<DiamondData> getVector();
};

} // namespace Data

namespace UI {

class DiamondTableCell : public engine::TableCell, public engine::LayoutBindable {
public:
    void setData(const Data::DiamondData& pack);
    const Data::DiamondData& getData() const { return m_pack; }

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::Sprite* m_iconSprite = nullptr;
    engine::BitmapLabel* m_countLabel = nullptr;
    engine::BitmapLabel* m_rmbLabel = nullptr;
    engine::Label* m_additionLabel = nullptr;
    Data::DiamondData m_pack;
};

class DiamondTableLayer : public engine::Layer,
                          public engine::TableDataSource,
                          public engine::TableDelegate,
                          public engine::LayoutListener {
public:
    void onNodeLoaded(engine::Node* node) override;

    int numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;
    void tableCellTouched(engine::TableView& table, engine::TableCell& cell) override;

private:
    int bottomSpacerIndex() const { return static_cast<int>(m_packs.size()) + 1; }

    std::vector<Data::DiamondData> m_packs = Data::DiamondDataFactory::getVector();
    engine::Ref<engine::TableCell> m_topSpacer = engine::makeRef<engine::TableCell>();
    engine::Ref<engine::TableCell> m_bottomSpacer = engine::makeRef<engine::TableCell>();
};

} // namespace UI
