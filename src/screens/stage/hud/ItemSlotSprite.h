// A button of the HUD that asks for an item. Its layout gives it two badges, of which it shows one: the number of free
// uses when the player holds any, and otherwise the price.
#pragma once

#include "data/ItemTypes.h"
#include "engine/scene/Sprite.h"
#include "ui/touch/Touchable.h"

namespace UI {

class ItemSlotSprite : public TouchableNode<engine::Sprite, Buttonable> {
public:
    static constexpr int kFreeCountBadgeTag = 10010;
    static constexpr int kPriceBadgeTag = 10086;

    void setItemId(_item_id id) { m_itemId = id; }
    void refreshNum();

    void onEnter() override;
    bool touchContains(const engine::Touch& touch) override;

    // Whoever listens decides whether the item is used.
    Korvlib::Event<_item_id> itemEvent;

protected:
    void onTouchMoved(engine::Touch&) override {}
    void onTouchEnded(engine::Touch& touch) override;

private:
    _item_id m_itemId = _item_id::None;
};

} // namespace UI
