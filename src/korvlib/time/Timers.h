// Two timers, both held by value: one ticks with the scheduler, the other counts down on the wall clock and needs no
// ticking. UI thread only.
#pragma once

#include "engine/core/Updatable.h"
#include "korvlib/events/Event.h"

#include <cstdint>

namespace Utils {

// Stopped to begin with. It ends with its owner, which may be destroyed from within a tick.
class IntervalTimer : public engine::Updatable {
public:
    explicit IntervalTimer(float intervalSeconds) : m_interval(intervalSeconds) {}

    void start();
    void stop();
    bool isRunning() const { return m_running; }

    Korvlib::Event<float> tickEvent; // With the seconds since the last tick.

private:
    void tick(float seconds) { tickEvent.fire(seconds); }

    float m_interval;
    bool m_running = false;
};

struct _countdown_value {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// In whole seconds.
class CountDownTimer {
public:
    explicit CountDownTimer(int total) : m_totalTime(total) {}

    // Counts the whole total from now, also when it was already counting.
    void start();
    void pause();
    void resume();

    // Back to before start(). A total of 0 keeps the old one.
    void reset(int total);

    // What is left, never below 0. While paused, it is the last reading taken before the pause.
    int getTime();
    int getTotalTime() const { return m_totalTime; }
    int getStartedTime() { return m_totalTime - getTime(); }
    void fillCountdown(_countdown_value& value);

    bool isInit() const { return m_inited; }
    bool isStarted() const { return m_started; }

private:
    bool m_inited = false;
    bool m_started = false;
    std::int64_t m_startTime = 0;
    std::int64_t m_lastTime = 0;
    std::int64_t m_pauseTime = 0;
    int m_totalTime;
};

} // namespace Utils
