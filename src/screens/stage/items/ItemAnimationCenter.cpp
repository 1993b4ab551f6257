/*
 * Mirrors the running items of a stage on screen. The stage's start and end events drive it: a
 * start places the item's configured animations and adds an icon, and an end takes both away. Both
 * maps are keyed by item id and hold references, so they must be emptied along with the nodes they
 * name. The container only attaches the nodes; removal is done here.
 */
#include "screens/stage/items/ItemAnimationCenter.h"

#include "rules/items/ItemBase.h"
#include "rules/stages/RegularStage.h"
#include "screens/stage/items/ItemBuffTimerSprite.h"
#include "screens/stage/items/ItemContainerDelegate.h"

namespace UI {

using namespace engine;

ItemAnimationCenter::ItemAnimationCenter(ItemContainerDelegate& container) : m_container(container) {}

ItemAnimationCenter::~ItemAnimationCenter() = default;

void ItemAnimationCenter::bindStage(Model::RegularStage* stage) {
    if (!stage)
        return;
    stage->itemEffectStartEvent.connect(this, &ItemAnimationCenter::ItemEffectiveStartSlot);
    stage->itemEffectEndEvent.connect(this, &ItemAnimationCenter::ItemEffectiveEndSlot);
}

void ItemAnimationCenter::unbindRegularStage(Model::RegularStage* stage) {
    if (!stage)
        return;
    stage->itemEffectStartEvent.disconnect(this);
    stage->itemEffectEndEvent.disconnect(this);
}

void ItemAnimationCenter::ItemEffectiveStartSlot(Model::ItemBase* item) {
    addItemScence(item->getId());
    addItemBuff(*item);
}

void ItemAnimationCenter::ItemEffectiveEndSlot(Model::ItemBase* item) {
    removeItemScence(item->getId());
    removeItemBuff(item->getId());
}

void ItemAnimationCenter::addItemScence(_item_id id) {
    // Clearing first keeps a restarted item from piling a second set of animations on the first.
    removeItemScence(id);
    for (const auto& attr : Utils::AnimationConfigUtils::shareAnimationConfigUtils().getItemAnimationAttrList(id)) {
        if (BaseSceneAnimation* animation = m_container.addScenceAnimation(attr)) {
            animation->setLoopType(SCENCEANIMATIONLOOPTYPE::Stay);
            m_animations[id].emplace_back(animation);
        }
    }
}

void ItemAnimationCenter::removeItemScence(_item_id id) {
    // Taking the entry out of the map makes a repeated removal, or one for an item without
    // animations, do nothing.
    if (const auto entry = m_animations.extract(id)) {
        for (Node* animation : entry.mapped())
            animation->removeFromParent();
    }
}

void ItemAnimationCenter::addItemBuff(Model::ItemBase& item) {
    ItemBuffTimerSprite* icon = ItemBuffTimerSprite::create(item.getId());
    if (!icon)
        return;
    // The start point has to be set before the index, because setIndex() computes the position
    // from it.
    icon->setStartPoint(m_buffStartPoint);
    // The size is read before the icon is inserted, so the first icon gets index 0 and the next
    // one 1.
    icon->setIndex(static_cast<int>(m_buffs.size()));
    m_buffs[item.getId()] = icon;
    m_container.addItemBuffSprite(icon);
    item.livePercentEvent.connect(icon, &ItemBuffTimerSprite::setEffctiveCounterDown);
}

void ItemAnimationCenter::removeItemBuff(_item_id id) {
    const auto ended = m_buffs.extract(id);
    if (!ended)
        return;
    // The extracted entry still holds a reference, so the icon's index can be read below after it
    // has left its parent.
    ended.mapped()->removeFromParent();
    // Closes the gap in the row: when index 1 of 0, 1, 2 ends, the icon at 2 moves to 1 and the
    // one at 0 stays.
    for (const auto& [otherId, icon] : m_buffs) {
        if (icon->getIndex() > ended.mapped()->getIndex())
            icon->setIndex(icon->getIndex() - 1);
    }
}

void ItemAnimationCenter::setItemsVisible(bool visible) {
    for (const auto& [id, animations] : m_animations) {
        for (Node* animation : animations)
            animation->setVisible(visible);
    }
    for (const auto& [id, icon] : m_buffs)
        icon->setVisible(visible);
}

} // namespace UI
