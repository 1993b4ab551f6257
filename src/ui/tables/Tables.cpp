/*
 * Fixes where the tables and scroll views stand in the touch order, and builds the shared cells
 * around a picture or a label. The picture cells get their size once, while the text cell is
 * measured again each time its text is set.
 */
#include "ui/tables/Tables.h"

#include "engine/scene/Sprite.h"
#include "ui/resources/SharedAssets.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;

namespace {

constexpr int kPictureTag = 1;
constexpr Size kPrevPageSize{502, 120};
constexpr Size kRichTextSize{500, 50};

void fillWith(TableCell& cell, Size size, Sprite* picture) {
    cell.setContentSize(size);
    if (picture)
        picture->setPosition(size.center());
    cell.addChild(picture, 0, kPictureTag);
}

} // namespace

TableView::TableView(TableDataSource& dataSource, Size viewSize, Node* container)
    : engine::TableView(dataSource, viewSize, container) {
    setTouchPriority(kTablePriority);
}

TableCell* TableView::dequeueCellWithTag(Tag tag) {
    return dequeueCellIf([tag](const TableCell& cell) { return cell.tag() == tag.value; });
}

void ScrollView::registerWithTouchDispatcher() {
    // Swallow::No lets a touch that this view takes go on to delegates after it.
    TouchDispatcher::shared().add(*this, kScrollViewPriority, Swallow::No);
}

ShowMoreCell::ShowMoreCell(Size size) {
    fillWith(*this, size, Sprite::fromFile("img/btn_show_more.png"));
}

PrevPageCell::PrevPageCell() {
    fillWith(*this, kPrevPageSize,
             Sprite::fromFrame(frameOf("img/RankTable.plist", "img/RankTable/btn_prev_page.png")));
}

RichTextLabelCell::RichTextLabelCell() : m_label(make<RichTextLabel>()) {
    m_label->setContentSize(kRichTextSize);
    m_label->setPosition(kRichTextSize.center());
    addChild(m_label);
}

void RichTextLabelCell::setData(const std::string& text) {
    // The text has to be set before it is measured. The label's own box stays 500 by 50 and
    // getTextSize never goes below it, so a short text still makes a cell of that size.
    m_label->setString(text);
    setContentSize(m_label->getTextSize());
}

} // namespace UI
