/*
 * Starts a buff in its game, where it displaces every level of its own kind.
 */
#include "rules/items/GameBuffs.h"

#include "rules/RegularGame.h"

namespace Model {

void GameBuffItem::useTo(RegularGame& game) {
    effectStartEvent.connect(&game, &RegularGame::onItemEffectStart);
    // Both slots must be connected before clicked, which fires effectStartEvent at once.
    effectEndEvent.connect(&game, &RegularGame::onItemEffectEnd);
    clicked(0);
}

void GameBuffItem::fillCoflictItemIds(std::vector<_item_id>& ids) const {
    for (int id = static_cast<int>(m_lowest); id <= static_cast<int>(m_highest); ++id)
        ids.push_back(static_cast<_item_id>(id));
}

} // namespace Model
