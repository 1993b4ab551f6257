// A layer that stands still while the game is paused.
#pragma once

namespace UI {

class Pauseable {
public:
    virtual void gamePause() = 0;
    virtual void gameResume() = 0;

protected:
    ~Pauseable() = default;
};

} // namespace UI
