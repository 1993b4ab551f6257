// Announces a boss: an alarm pulses and a picture pops up, while no touch gets through. It removes itself at the end.
// Without its picture it ends at a tap instead.
#pragma once

#include "korvlib/events/Event.h"
#include "ui/touch/TouchBlocker.h"

namespace UI {

class BossTransitionLayer : public TouchBlocker {
public:
    static BossTransitionLayer* create();

    BossTransitionLayer() : TouchBlocker(kStageOverlayPriority) {}

    void doAnimationDelay(float delay);

    bool onTouchBegan(engine::Touch& touch) override;

    Korvlib::Event<bool> endEvent;

private:
    void doAnimation();
    bool addBoss();
    void addBackgroud();
    void onAnimationEnd();

    bool m_tapToClose = false;
};

} // namespace UI
