// Tappable things that may sit in a table's cells: they take no touch on the part that is scrolled out of sight, and a
// touch that went on to scroll the table is no click.
#pragma once

#include "engine/controls/Button.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"
#include "ui/touch/TouchPriority.h"

namespace engine {
class TableView;
}

namespace UI {

// The nearest table that the node lies in, or null.
engine::TableView* getTable(const engine::Node& node);

class TouchSprite : public engine::Sprite,
                    public engine::TouchDelegate,
                    public engine::Tappable,
                    public Korvlib::EventTarget {
public:
    explicit TouchSprite(int priority = kDefaultPriority, engine::Swallow swallow = engine::Swallow::Yes)
        : m_touchPriority(priority), m_swallow(swallow) {}

    void setTouchEnable(bool enable) { m_touchEnable = enable; }
    void setTouchPriority(int priority);
    void setSwallowTouches(engine::Swallow swallow) { m_swallow = swallow; } // Before it enters.
    void setNormalScale(float scale) { m_normalScale = scale; }
    void setHighlightScale(float scale) { m_highlightScale = scale; }

    bool containsPoint(const engine::Touch& touch) const { return containsWorldPoint(touch.location()); }
    bool spriteVisiable() const { return isVisibleInTree(); }
    bool spriteInVisiableRect(const engine::Touch& touch) const;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    Korvlib::Event<bool> clickedEvent;

private:
    int m_touchPriority;
    engine::Swallow m_swallow;
    bool m_touchEnable = true;
    float m_normalScale = 1;
    float m_highlightScale = 1;
};

// Does not swallow, so the table can still be dragged by it.
class TableCellButton : public engine::Button {
public:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override;
};

} // namespace UI
