// Announces a boss: an alarm pulses and a picture pops up, while no touch gets through. It removes itself at the end.
#pragma once

#include "korvlib/events/Event.h"
#include "ui/touch/TouchBlocker.h"

namespace UI {

class BossTransitionLayer : public TouchBlocker {
public:
    static BossTransitionLayer* create();

    BossTransitionLayer() : TouchBlocker(kStageOverlayPriority) {}

    void doAnimationDelay(float delay);

    Korvlib::Event<bool> endEvent;

private:
    void doAnimation();
    void addBoss();
    void addBackgroud();
    void onAnimationEnd();
};

} // namespace UI
