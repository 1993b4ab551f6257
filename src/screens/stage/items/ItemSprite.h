// An item that the player can tap, and the bubble in which it rises out of a pool. The factories give null for an item
// without an icon, or while the bubble's armature is not loaded.
#pragma once

#include "data/ItemTypes.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/touch/Touchable.h"

namespace UI {

// It is either tapped or floats away, and removes itself both ways.
class ItemBubbleSprite : public TouchableNode<engine::Armature, ArmatureTouchAble>, public Korvlib::EventTarget {
public:
    static ItemBubbleSprite* create(_item_id id);

    explicit ItemBubbleSprite(_item_id id);

    _item_id getItemId() const { return m_itemId; }

    void entrance();
    void stopEntrance();

    Korvlib::Event<int> missedEvent; // With the bubble's tag.
    Korvlib::Event<int> usedEvent;

protected:
    bool onClicked() override;

private:
    void onEntranceEnd();

    _item_id m_itemId;
};

class ItemSprite : public TouchableNode<engine::Sprite> {
public:
    static ItemSprite* create(_item_id id) { return engine::create<ItemSprite>(id); }

    bool init(_item_id id);

    void setClickRemove(bool remove) { m_clickRemove = remove; }

    // The bubble that holds the sprite, and takes its touches. The first call makes it.
    ItemBubbleSprite* getBubble();

    Korvlib::Event<int> clickedEvent; // With the sprite's tag.

protected:
    bool onClicked() override;

private:
    _item_id m_itemId = _item_id::None;
    bool m_clickRemove = true;
};

// A root for layouts that explain an item; it has no behaviour of its own.
class ItemGuideLayer : public engine::Layer {};

} // namespace UI
