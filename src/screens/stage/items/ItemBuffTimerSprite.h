// The icon of an item whose effect is running, over which a shadow sweeps as the time runs out. It plays the item's
// sound, and a looping one lasts for as long as the icon does. Items that act at once have none: create() gives null.
#pragma once

#include "data/ItemTypes.h"
#include "engine/scene/Sprite.h"
#include "korvlib/events/EventTarget.h"

#include <optional>

namespace engine {
class RadialProgress;
}

namespace UI {

class ItemBuffTimerSprite : public engine::Sprite, public Korvlib::EventTarget {
public:
    static constexpr int kNoIndex = -1;

    static ItemBuffTimerSprite* create(_item_id id) { return engine::create<ItemBuffTimerSprite>(id); }

    bool init(_item_id id);

    _item_id getId() const { return m_itemId; }

    // Where the row of icons begins, and this one's place in it.
    void setStartPoint(engine::Point point) { m_startPoint = point; }
    void setIndex(int index);
    int getIndex() const { return m_index; }

    void setEffctiveCounterDown(int percent);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    void initProgress();

    engine::Point m_startPoint;
    engine::RadialProgress* m_progress = nullptr;
    _item_id m_itemId = _item_id::None;
    int m_index = kNoIndex;
    std::optional<unsigned> m_loopingSound;
};

} // namespace UI
