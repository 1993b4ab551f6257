// A pop-up that keeps every touch from whatever comes after its priority.
#pragma once

#include "engine/controls/Button.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

#include <initializer_list>

namespace UI {

class ModalLayer : public engine::Layer,
                   public engine::LayoutBindable,
                   public engine::LayoutListener,
                   public Korvlib::EventTarget {
public:
    bool onTouchBegan(engine::Touch&) override { return true; }

protected:
    // From the table in ui/touch/TouchPriority.h: the pop-up's priority comes before whatever it covers, and its
    // buttons' before the pop-up's.
    void makeModal(int priority, int buttonPriority, std::initializer_list<engine::Button*> buttons) {
        setTouchPriority(priority);
        setTouchEnabled(true);
        for (engine::Button* button : buttons)
            button->setTouchPriority(buttonPriority);
    }

    void close() { removeFromParent(); }
};

} // namespace UI
