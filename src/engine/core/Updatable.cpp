/*
 * Passes an object's requests on to the shared scheduler, with the object as target. Starting
 * creates the scheduler if need be; stopping looks for an existing one, so a late destructor does
 * not bring it back.
 */
#include "engine/core/Updatable.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"

namespace engine {

Updatable::~Updatable() {
    unscheduleAll();
}

void Updatable::scheduleUpdate(int priority) {
    m_everScheduled = true;
    Scheduler::shared().addUpdate(*this, priority);
}

void Updatable::unscheduleUpdate() {
    if (auto* scheduler = existingSingleton<Scheduler>())
        scheduler->removeUpdate(*this);
}

void Updatable::unscheduleAll() {
    auto* scheduler = existingSingleton<Scheduler>();
    // The flag spares objects that never scheduled anything a search of both lists.
    if (m_everScheduled && scheduler) {
        scheduler->removeUpdate(*this);
        scheduler->removeTimers(*this);
    }
}

void Updatable::pause() {
    m_paused = true;
    // An entry that noted 0 is held once this is 1, while one started during the pause notes 1 and
    // runs.
    ++m_pauseCount;
}

void Updatable::startTimer(TimerKey key, std::function<void(float)> call, float interval, int repeats,
                           float firstDelay) {
    m_everScheduled = true;
    Scheduler::shared().addTimer(
        {this, key, std::move(call), interval, firstDelay > 0 ? firstDelay : interval, repeats});
}

void Updatable::stopTimer(TimerKey key) {
    if (auto* scheduler = existingSingleton<Scheduler>())
        scheduler->removeTimer(*this, key);
}

} // namespace engine
