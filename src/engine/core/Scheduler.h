// Gives each frame's time to the updates and timers of every Updatable, and runs the calls that other threads have
// handed to the UI thread. The director ticks it; a test of code without a screen can do so itself.
#pragma once

#include "engine/core/SafeList.h"
#include "engine/core/Updatable.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Scheduler {
public:
    static Scheduler& shared();

    // Handed-over calls first, then updates by priority, then timers. A timer started during a tick counts from the
    // next.
    void tick(float seconds);

    // The only operation that any thread may use: `call` runs on the UI thread, in the next tick.
    void post(std::function<void()> call);

private:
    friend class Updatable;

    struct Update {
        Updatable* target;
        int priority;
        unsigned pauseCount;
        bool operator<(const Update& other) const { return priority < other.priority; }
    };

    struct Timer {
        Updatable* target;
        TimerKey key;
        std::function<void(float)> call;
        float interval;
        float due;
        int repeats;
        float elapsed = 0;
        unsigned startedInTick = 0;
        unsigned pauseCount = 0;
    };

    void addUpdate(Updatable& target, int priority);
    void removeUpdate(const Updatable& target);
    void addTimer(Timer timer);
    void removeTimer(const Updatable& target, TimerKey key);
    void removeTimers(const Updatable& target);

    void runPostedCalls();
    void advance(Timer& timer, float seconds);

    SafeList<Update, std::less<>> m_updates;
    SafeList<Timer> m_timers;
    unsigned m_tick = 0;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace engine
