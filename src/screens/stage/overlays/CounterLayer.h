// A countdown from three, in a big bubble among drifting small ones. It starts when it enters, keeps every touch from
// the stage, and stays until someone removes it.
#pragma once

#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"
#include "ui/touch/TouchBlocker.h"

namespace UI {

class CounterSprite : public engine::Sprite {
public:
    CounterSprite();

    void startCounterAnimation();

    Korvlib::Event<bool> endEvent;

private:
    void doAnimationByIndex();
    void onSectionAnimationEnd();

    engine::Sprite* m_digit;
    int m_step = 0;
};

class CounterLayer : public TouchBlocker, public Korvlib::EventTarget {
public:
    CounterLayer();

    void startDoCounterAnimation() { m_counter->startCounterAnimation(); }

    void onEnter() override;

    Korvlib::Event<bool> endEvent;

private:
    void initCounterAnimation();
    void initChildNode();

    CounterSprite* m_counter = nullptr;
};

} // namespace UI
