// Lists of records, one row each, between two thin gaps. A subclass makes the rows' cells.
#pragma once

#include "screens/social/shared/ListLayer.h"

#include <algorithm>
#include <vector>

namespace UI {

template <class Record>
class RecordListLayer : public ListLayer {
public:
    const std::vector<Record>& records() const { return m_records; }

protected:
    using ListLayer::ListLayer;

    static constexpr engine::Size kRowSize{890, 110};
    static constexpr engine::Size kSpacerSize{890, 11};

    virtual engine::TableCell* cellFor(const Record& record) = 0;

    // Rows to precede the first record, and to follow the last.
    virtual engine::TableCell* leadingCell() const { return nullptr; }
    virtual engine::TableCell* trailingCell() { return nullptr; }

    int firstRecordRow() const { return leadingCell() ? 2 : 1; }

    // Null for a row that shows none.
    const Record* recordAt(int row) const {
        const int index = row - firstRecordRow();
        return index >= 0 && index < std::ssize(m_records) ? &m_records[index] : nullptr;
    }

    std::vector<Record> m_records;

private:
    int numberOfCells(engine::TableView&) override {
        return firstRecordRow() + static_cast<int>(m_records.size()) + (trailingCell() ? 2 : 1);
    }

    bool isSpacer(int row) { return row == 0 || row == numberOfCells(table()) - 1; }

    engine::Size cellSize(engine::TableView&, int row) override { return isSpacer(row) ? kSpacerSize : kRowSize; }

    engine::TableCell* tableCellAtIndex(engine::TableView&, int row) override {
        if (const Record* record = recordAt(row))
            return cellFor(*record);
        if (isSpacer(row))
            return nullptr;
        return row < firstRecordRow() ? leadingCell() : trailingCell();
    }
};

inline constexpr int kPageSize = 20;

// One that is loaded page by page, and ends in a show-more row once more than a page's worth has come.
template <class Record>
class PagedListLayer : public RecordListLayer<Record>, public engine::TableDelegate {
public:
    void onNodeLoaded(engine::Node* node) override {
        ListLayer::onNodeLoaded(node);
        this->table().setDelegate(this);
    }

    // Pages count from 1. One that has come before is dropped.
    void setData(int page, const std::vector<Record>& records) {
        if (page >= m_nextPage) {
            m_nextPage = page + 1;
            m_loadedCount += std::ssize(records);
            this->m_records.insert(this->m_records.end(), records.begin(), records.end());
        }
        TableView& view = this->table();
        const float formerTop = view.minOffset().y;
        view.reloadData();
        if (page != 1)
            view.setContentOffset({0, formerTop});
    }

    bool hasShowMoreRow() const { return m_loadedCount > kPageSize; }

    // Every record that matches. The table reloads, back at its top, whether or not one did.
    template <class Predicate>
    void removeIf(Predicate isGone) {
        std::erase_if(this->m_records, isGone);
        this->table().reloadData();
    }

    // The first record that matches, if there is one; the caller reloads. True when one went.
    template <class Predicate>
    bool removeFirst(Predicate isGone) {
        const auto found = std::ranges::find_if(this->m_records, isGone);
        if (found == this->m_records.end())
            return false;
        this->m_records.erase(found);
        return true;
    }

    Korvlib::Event<Record> touchedEvent;
    Korvlib::Event<int> loadMoreEvent; // With the page to ask for.

private:
    engine::TableCell* trailingCell() override { return hasShowMoreRow() ? m_showMoreCell.get() : nullptr; }

    void tableCellTouched(engine::TableView&, engine::TableCell& cell) override {
        if (&cell == m_showMoreCell.get())
            loadMoreEvent.fire(m_nextPage);
        else if (const Record* record = this->recordAt(cell.index()))
            touchedEvent.fire(*record);
    }

    engine::Ref<ShowMoreCell> m_showMoreCell = engine::makeRef<ShowMoreCell>(RecordListLayer<Record>::kRowSize);
    int m_nextPage = 1;
    std::ptrdiff_t m_loadedCount = 0; // Counts the removed too.
};

} // namespace UI
