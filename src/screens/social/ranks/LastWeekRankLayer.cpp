/*
 * Lists last week's ranking in a modal pop-up, with a spacer above and below the rows. The factory
 * moves the rows into the table layer, which answers the table's questions about count, size and
 * cells from them. An avatar tap travels from the cell through the table layer to the pop-up,
 * which opens that player's profile, and the confirm button fires doneEvent.
 */
#include "screens/social/ranks/LastWeekRankLayer.h"

#include "platform/audio/AudioManager.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/ranks/RankCells.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;

namespace {

constexpr Size kRowSize{502, 110};
constexpr int kSpacerCount = 2;

} // namespace

void LastWeekRankTableLayer::onNodeLoaded(Node* node) {
    ListLayer::onNodeLoaded(node);
    table().setTouchPriority(kModalListPriority);
}

void LastWeekRankTableLayer::reloadData(std::vector<Data::RankItem> rows) {
    // The rows must be in place before the table reloads, as the count, sizes and cells are all
    // read from m_rows.
    m_rows = std::move(rows);
    table().reloadData();
}

int LastWeekRankTableLayer::numberOfCells(engine::TableView&) {
    // Three rows make five cells: 0 and 4 are spacers, and 1 to 3 show rows 0 to 2. An empty list
    // still has its two spacers.
    return static_cast<int>(m_rows.size()) + kSpacerCount;
}

Size LastWeekRankTableLayer::cellSize(engine::TableView&, int index) {
    return isSpacer(index) ? kRankSpacerSize : kRowSize;
}

TableCell* LastWeekRankTableLayer::tableCellAtIndex(engine::TableView& table, int index) {
    if (isSpacer(index))
        return nullptr;
    auto* cell = table.dequeueCell<LastWeekRankCell>();
    // The avatar event is connected only when a cell is made. Connecting again on each reuse would
    // pass one tap on several times.
    if (!cell) {
        cell = &LastWeekRankCell::createFromLayout();
        cell->avatarEvent.connect(this, avatarEvent);
    }
    cell->reloadData(m_rows[index - 1]);
    return cell;
}

LastWeekRankLayer* LastWeekRankLayer::createFromLayoutIfPresent(std::vector<Data::RankItem> rows) {
    // Tested before the move below, which empties rows.
    if (rows.empty())
        return nullptr;
    return createOrNull("LastWeekRankUI", [&rows]() -> LastWeekRankLayer& {
        auto& layer = LayoutFileHelper::create<LastWeekRankLayer>("LastWeekRankUI");
        layer.m_lastWeekRankTableLayer->reloadData(std::move(rows));
        return layer;
    });
}

void LastWeekRankLayer::bind(LayoutBinder& layout) {
    layout.member("m_lastWeekRankTableLayer", m_lastWeekRankTableLayer);
    layout.member("m_btnConfirm", m_btnConfirm);
    layout.handler("onBtnConfirmUpInside", this, &LastWeekRankLayer::onBtnConfirmUpInside);
}

void LastWeekRankLayer::onNodeLoaded(Node*) {
    makeModal(kModalPriority, kModalButtonPriority, {m_btnConfirm});
    m_lastWeekRankTableLayer->avatarEvent.connect(this, &LastWeekRankLayer::onAvatarTouchededSlot);
}

void LastWeekRankLayer::onAvatarTouchededSlot(unsigned uid) {
    // The profile starts out hidden and shows itself once its data has come. When it cannot be
    // made, the tap does nothing.
    if (auto* info = PlayerInfoLayer::createFromLayoutIfPresent(uid))
        addChild(info);
}

void LastWeekRankLayer::onBtnConfirmUpInside(ControlEvent event) {
    // The handler is bound without withClickSound because it needs the event itself: touching down
    // plays the sound, and any other event it receives ends the pop-up.
    if (event == ControlEvent::TouchDown)
        Utils::AudioManager::sharedAudioManager().playChangeUISfx();
    else
        doneEvent.fire(true);
}

} // namespace UI
