/*
 * Shows the badge that fits the number of free uses and, on a release inside the slot, asks its
 * listeners for the item.
 */
#include "screens/stage/hud/ItemSlotSprite.h"

#include "engine/text/LabelBase.h"
#include "player/GlobalData.h"

#include <string>

namespace UI {

using namespace engine;

void ItemSlotSprite::refreshNum() {
    Node* countBadge = childByTag(kFreeCountBadgeTag);
    Node* priceBadge = childByTag(kPriceBadgeTag);
    if (!countBadge || !priceBadge)
        return;

    const int count = Data::GlobalData::sharedGlobalData().getItemFreeCount(m_itemId);
    countBadge->setVisible(count > 0);
    priceBadge->setVisible(count <= 0);
    if (count <= 0 || countBadge->children().empty())
        return;
    if (auto* label = dynamic_cast<TextHolder*>(countBadge->children().front().get()))
        label->setString(std::to_string(count));
}

void ItemSlotSprite::onEnter() {
    TouchableNode::onEnter();
    refreshNum();
}

bool ItemSlotSprite::touchContains(const Touch& touch) {
    return isVisibleInTree() && Buttonable::touchContains(touch);
}

void ItemSlotSprite::onTouchEnded(Touch& touch) {
    // Restored before the test, so a finger that slid off leaves the slot at full size as well.
    setScale(1);
    if (!touchContains(touch))
        return;
    itemEvent.fire(m_itemId);
    // Listeners may have spent a free use, so the badges are brought up to date after them.
    refreshNum();
}

} // namespace UI
