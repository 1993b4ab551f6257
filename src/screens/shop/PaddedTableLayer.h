// A layer filled by a table of equal rows, from the top down, with a little room above the first and below the last.
#pragma once

#include "engine/controls/TableView.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace UI {

class PaddedTableLayer : public engine::Layer, public engine::TableDataSource, public Korvlib::EventTarget {
public:
    int numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;

protected:
    PaddedTableLayer(engine::Size rowSize, float spacerHeight);

    // Rows count from 0.
    virtual int rowCount() const = 0;
    virtual engine::TableCell* rowAt(engine::TableView& table, int row) = 0;

    // The first call makes the table, at the layer's size.
    void reload();
    void refreshRow(int row);

private:
    bool isSpacer(int index) const;

    engine::Size m_rowSize;
    float m_spacerHeight;
    engine::TableView* m_table = nullptr;
};

} // namespace UI
