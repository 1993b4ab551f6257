// The game's tables and scroll views, which come after the buttons inside them when touches are handed out, and the
// cells that several lists share.
#pragma once

#include "engine/controls/TableView.h"
#include "korvlib/events/Event.h"
#include "ui/text/RichTextLabel.h"

#include <string>

namespace UI {

class TableView : public engine::TableView {
public:
    TableView(engine::TableDataSource& dataSource, engine::Size viewSize, engine::Node* container = nullptr);

    // The cell with that tag that has been free the longest; null when there is none.
    engine::TableCell* dequeueCellWithTag(engine::Tag tag);
};

// Does not swallow its touches.
class ScrollView : public engine::ScrollView {
public:
    using engine::ScrollView::ScrollView;

protected:
    void registerWithTouchDispatcher() override;
};

class ShowMoreCell : public engine::TableCell {
public:
    explicit ShowMoreCell(engine::Size size);
};

class PrevPageCell : public engine::TableCell {
public:
    PrevPageCell();
};

// Grows with its text.
class RichTextLabelCell : public engine::TableCell, public Korvlib::EventTarget {
public:
    RichTextLabelCell();

    void setData(const std::string& text);
    void setTextColor(engine::Color color) { m_label->setColor(color); }
    void setHorizontalAlignment(RichTextLabel::Horizontal alignment) { m_label->setHorizontalAlignment(alignment); }
    void setVerticalTextAlignment(RichTextLabel::Vertical alignment) { m_label->setVerticalTextAlignment(alignment); }

private:
    RichTextLabel* m_label;
};

} // namespace UI
