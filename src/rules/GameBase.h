// What the bath-house game and the mini-games share: a scene feeds them frames, and starts, pauses and resumes them.
// A game never pauses itself. Its own clock runs whatever its state.
#pragma once

#include "rules/Schedulable.h"

namespace Model {

class GameBase : public Schedulable {
public:
    // The fraction is dropped, so a frame of 1/60 s counts 16 ms. Every time in the data is tuned to that.
    void update(float seconds) { updateMS(static_cast<std::int32_t>(seconds * 1000.0f)); }

    virtual void start() { m_state = State::Running; }
    void pause() { m_state = State::Paused; }
    void resume() { m_state = State::Running; }

    bool isRunning() const { return m_state == State::Running; }

private:
    enum class State { Created = 0, Running = 1, Paused = 2 };

    State m_state = State::Created;
};

} // namespace Model
