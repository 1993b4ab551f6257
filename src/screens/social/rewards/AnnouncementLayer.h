// One announcement of the game's operators. The pop-up does not close itself: whoever opened it listens to
// confirmEvent.
#pragma once

#include "data/AnnouncementItem.h"
#include "screens/social/shared/ListLayer.h"

#include <array>

namespace UI {

// The title, the text and the date, a row each.
class AnnouncementTextLayer : public ListLayer {
public:
    AnnouncementTextLayer();

    void setData(const Data::AnnouncementItem& item);

    int numberOfCells(engine::TableView&) override { return static_cast<int>(m_rows.size()); }
    engine::Size cellSize(engine::TableView&, int row) override { return m_rows[row]->contentSize(); }
    engine::TableCell* tableCellAtIndex(engine::TableView&, int row) override { return m_rows[row]; }

private:
    std::array<engine::Ref<RichTextLabelCell>, 3> m_rows;
};

class AnnouncementLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Null for an announcement that lacks a title or a text, and, with the file named in the log, when one of its files
    // is missing or damaged.
    static AnnouncementLayer* createFromLayoutIfPresent(const Data::AnnouncementItem& item);

    void initData(const Data::AnnouncementItem& item) { m_content->setData(item); }

    void bind(engine::LayoutBinder& layout) override;

    Korvlib::Event<bool> confirmEvent;

private:
    void onBtnConfirmUpInside(engine::ControlEvent event);

    AnnouncementTextLayer* m_content = nullptr;
};

} // namespace UI
