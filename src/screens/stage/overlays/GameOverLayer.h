// "Game over", played once over a stage that takes no more touches. It stays until someone removes it.
#pragma once

#include "korvlib/events/Event.h"
#include "ui/touch/TouchBlocker.h"

namespace UI {

class GameOverLayer : public TouchBlocker {
public:
    GameOverLayer();

    Korvlib::Event<bool> endEvent;

private:
    void showGameOver();
};

} // namespace UI
