/*
 * Runs an item from the click that starts its effect, through ticks that report its used share, to
 * its end.
 */
#include "rules/items/ItemBase.h"

#include "rules/GameServices.h"

#include <algorithm>

namespace Model {

int ItemBase::getLivePercent() const {
    constexpr std::int64_t kAll = 100;
    const std::int32_t lifetime = getLastTime();
    // 2500 of 10000 ms gives 25. The product is 64 bits wide, as 32 would overflow beyond some 21
    // million ms.
    return static_cast<int>(lifetime > 0 ? std::min(getElapsed() * kAll / lifetime, kAll) : kAll);
}

void ItemBase::updateMS(std::int32_t ms) {
    Schedulable::updateMS(ms);
    // An age equal to the lifetime still reports 100; only a later one ends the effect.
    if (getElapsed() > getLastTime())
        endEffect();
    else
        livePercentEvent.fire(getLivePercent());
}

void ItemBase::fillConflictItems(const std::vector<ItemBase*>& active, std::vector<ItemBase*>& conflicts) const {
    std::vector<_item_id> ids;
    fillCoflictItemIds(ids);
    for (ItemBase* item : active) {
        if (std::ranges::count(ids, item->getId()) > 0)
            conflicts.push_back(item);
    }
}

void ItemBase::clicked(int) {
    const _item_id id = m_id; // a listener may end the item at once
    effectStartEvent.fire(this);
    GameServices::shared().logItemUse(id);
}

} // namespace Model
