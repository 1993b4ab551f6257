// A layer that a layout places and sizes, and that then fills itself with a vertical table. A subclass supplies the
// rows.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "ui/tables/Tables.h"

namespace UI {

class ListLayer : public engine::Layer,
                  public engine::LayoutListener,
                  public engine::TableDataSource,
                  public Korvlib::EventTarget {
public:
    void onNodeLoaded(engine::Node*) override { createTableView(); }

protected:
    explicit ListLayer(engine::FillOrder fillOrder = engine::FillOrder::TopDown) : m_fillOrder(fillOrder) {}

    TableView& table() const { return *m_table; }

private:
    void createTableView() {
        m_table = engine::make<TableView>(*this, contentSize());
        m_table->setFillOrder(m_fillOrder);
        addChild(m_table);
    }

    engine::FillOrder m_fillOrder;
    TableView* m_table = nullptr;
};

} // namespace UI
