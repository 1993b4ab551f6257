// Shows which items are at work: each one's placed animations, and its icon in a row. Both come when its effect starts
// and go when it ends. The game scene owns it, and is the container that puts them on screen.
#pragma once

#include "data/ItemTypes.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "korvlib/events/EventTarget.h"

#include <map>
#include <vector>

namespace engine {
class Node;
}

namespace Model {
class ItemBase;
class RegularStage;
} // namespace Model

namespace UI {

class ItemBuffTimerSprite;
class ItemContainerDelegate;

class ItemAnimationCenter : public Korvlib::EventTarget {
public:
    explicit ItemAnimationCenter(ItemContainerDelegate& container);
    ~ItemAnimationCenter() override;

    void bindStage(Model::RegularStage* stage);
    void unbindRegularStage(Model::RegularStage* stage);

    void setBuffStartPoint(engine::Point point) { m_buffStartPoint = point; }

    void hideItemAnimation() { setItemsVisible(false); }
    void showItemAnimation() { setItemsVisible(true); }

private:
    void ItemEffectiveStartSlot(Model::ItemBase* item);
    void ItemEffectiveEndSlot(Model::ItemBase* item);

    void addItemScence(_item_id id);
    void removeItemScence(_item_id id);
    void addItemBuff(Model::ItemBase& item);
    void removeItemBuff(_item_id id);
    void setItemsVisible(bool visible);

    ItemContainerDelegate& m_container;
    std::map<_item_id, std::vector<engine::Ref<engine::Node>>> m_animations;
    std::map<_item_id, engine::Ref<ItemBuffTimerSprite>> m_buffs;
    engine::Point m_buffStartPoint;
};

} // namespace UI
