// Shows how far something is scrolled, by a bar between two places that a subclass chooses. Make it with
// engine::create, which calls init().
#pragma once

#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"

namespace UI {

class ScrollBar : public engine::Sprite, public Korvlib::EventTarget {
public:
    bool init();

    // Kept within 0 to 1.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }

    Korvlib::Event<float> percentChangedEvent;

protected:
    virtual void initPos() = 0;
    virtual void initBar() = 0;

    engine::Node* m_bar = nullptr; // A child.
    engine::Point m_startPos;
    engine::Point m_endPos;

private:
    void setBarPos();

    float m_percent = 0;
};

} // namespace UI
