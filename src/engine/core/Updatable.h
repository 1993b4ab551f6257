// The base of whatever the scheduler calls: nodes, and plain objects too. It offers one update per frame and any
// number of timers, each known by its member function. All of them may be started or cancelled from any callback, and
// end with the object. An engine object is kept alive while its callback runs.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>

namespace engine {

class Object;

// A timer's identity within its target: the bytes of the member-function pointer.
struct TimerKey {
    template <class T, class... Args>
    explicit TimerKey(void (T::*callback)(Args...)) {
        static_assert(sizeof(callback) <= sizeof(bytes));
        std::memcpy(bytes.data(), &callback, sizeof(callback));
    }

    bool operator==(const TimerKey&) const = default;

    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

class Updatable {
public:
    static constexpr int kForever = -1;

    Updatable() = default;
    Updatable(const Updatable&) = delete;
    Updatable& operator=(const Updatable&) = delete;
    virtual ~Updatable();

    virtual void update(float /*seconds*/) {}

    // Lower priorities are updated first; timers run after all updates.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();

    // Calls back every `interval` seconds (0: every frame), `repeats` more times after the first; the first call comes
    // after `firstDelay` when that is above 0. The callback takes the elapsed seconds, or nothing. Scheduling a timer
    // that is already running only changes its interval.
    template <std::derived_from<Updatable> T, class... Args>
    void schedule(void (T::*callback)(Args...), float interval = 0, int repeats = kForever, float firstDelay = 0) {
        auto call = [target = static_cast<T*>(this), callback]([[maybe_unused]] float elapsed) {
            (target->*callback)(static_cast<Args>(elapsed)...);
        };
        startTimer(TimerKey(callback), call, interval, repeats, firstDelay);
    }

    template <class T, class... Args>
    void scheduleOnce(void (T::*callback)(Args...), float delay) {
        schedule(callback, 0, 0, delay);
    }

    template <class T, class... Args>
    void unschedule(void (T::*callback)(Args...)) {
        stopTimer(TimerKey(callback));
    }

    // The update and every timer.
    void unscheduleAll();

    // Holds the update, timers and actions that exist now; whatever is started during the pause runs. Pauses are not
    // counted, and do not reach a node's children.
    void pause();
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // For the scheduler and the action runner, which note pauseCount() with whatever they start.
    unsigned pauseCount() const { return m_pauseCount; }
    bool holds(unsigned pauseCountAtStart) const {
        return m_suspended || (m_paused && pauseCountAtStart != m_pauseCount);
    }

protected:
    // Everything of a suspended target stands still, whenever it was started.
    void setSuspended(bool suspended) { m_suspended = suspended; }

private:
    void startTimer(TimerKey key, std::function<void(float)> call, float interval, int repeats, float firstDelay);
    void stopTimer(TimerKey key);

    unsigned m_pauseCount = 0;
    bool m_paused = false;
    bool m_suspended = false;
    bool m_everScheduled = false;
};

} // namespace engine
