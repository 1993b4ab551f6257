/*
 * Each tick gives one frame's seconds to two lists, updates and timers, whose entries hold plain
 * pointers to their targets. Updatable fills and empties both lists through the private methods
 * and takes its entries out when it is destroyed. No lock guards those lists; the mutex covers
 * just the calls that post() leaves for the next tick.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

namespace engine {

namespace {

// Sums of 1/60 in single precision fall a hair short of the round delays that callers ask for.
constexpr float kTolerance = 1e-4f;

} // namespace

Scheduler& Scheduler::shared() {
    return singleton<Scheduler>();
}

void Scheduler::tick(float seconds) {
    ++m_tick;
    runPostedCalls();
    m_updates.forEach([seconds](const Update& entry) {
        if (entry.target->holds(entry.pauseCount))
            return;
        const auto guard = keepAlive(entry.target);
        entry.target->update(seconds);
    });
    m_timers.forEach([this, seconds](Timer& timer) { advance(timer, seconds); });
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (timer.target->holds(timer.pauseCount) || timer.startedInTick == m_tick)
        return;
    timer.elapsed += seconds;
    // A timer with interval 0 passes this test in each tick that counts for it.
    if (timer.elapsed + kTolerance < timer.due)
        return;

    // A timer on its last call is taken off first, so that the callback can start it again.
    if (timer.repeats == 0)
        removeTimer(*timer.target, timer.key);
    else if (timer.repeats > 0)
        --timer.repeats;
    // A first delay holds for one call. With repeats of 2 the count goes 2, 1, 0 and the timer is
    // removed at the third call; a negative count is left alone and never runs out.
    timer.due = timer.interval;

    const auto guard = keepAlive(timer.target);
    // Elapsed is zeroed before the callback runs, and the excess is not carried over: with an
    // interval of 0.1 and frames of 0.06 the callback gets 0.12, and the next wait starts at 0.
    timer.call(std::exchange(timer.elapsed, 0.0f));
}

void Scheduler::post(std::function<void()> call) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(call));
}

void Scheduler::runPostedCalls() {
    std::vector<std::function<void()>> calls;
    {
        // The calls are swapped out so that they run without the lock; one that posts again would
        // otherwise block on it. Its new call waits for the next tick.
        const std::lock_guard lock(m_postedMutex);
        calls.swap(m_posted);
    }
    for (const auto& call : calls)
        call();
}

void Scheduler::addUpdate(Updatable& target, int priority) {
    const Update* existing = m_updates.find([&](const Update& entry) { return entry.target == &target; });
    if (existing && existing->priority == priority)
        return;
    removeUpdate(target);
    m_updates.add({&target, priority, target.pauseCount()});
}

void Scheduler::removeUpdate(const Updatable& target) {
    m_updates.removeIf([&](const Update& entry) { return entry.target == &target; });
}

void Scheduler::addTimer(Timer timer) {
    if (Timer* running =
            m_timers.find([&](const Timer& t) { return t.target == timer.target && t.key == timer.key; })) {
        // If due differs from interval, a first delay is still pending and stays: with due 3 and
        // interval 1, a new interval of 2 applies after the call at 3. The new callback and
        // repeats are dropped.
        if (running->due == running->interval)
            running->due = timer.interval;
        running->interval = timer.interval;
        return;
    }
    // Between ticks this notes the number of the last tick, which the next one has already passed,
    // so such a timer loses no frame.
    timer.startedInTick = m_tick;
    timer.pauseCount = timer.target->pauseCount();
    m_timers.add(std::move(timer));
}

void Scheduler::removeTimer(const Updatable& target, TimerKey key) {
    m_timers.removeIf([&](const Timer& timer) { return timer.target == &target && timer.key == key; });
}

void Scheduler::removeTimers(const Updatable& target) {
    m_timers.removeIf([&](const Timer& timer) { return timer.target == &target; });
}

} // namespace engine
