/*
 * Stands in for the director: each tick moves the clock, runs the scheduler, then drains the
 * release pool.
 */
#include "dev/offscreen/Ticks.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace dev {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

void tick(float seconds) {
    engine::clock::advance(seconds);
    engine::Scheduler::shared().tick(seconds);
    engine::drainReleasePool();
}

} // namespace

void tickFor(float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
        tick(kFrameSeconds);
}

bool tickUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    // Measured in real time, because the ticks below leave the game's clock where it is.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Gives the other threads time to work between checks.
        std::this_thread::sleep_for(1ms);
        tick(0);
    }
    return true;
}

} // namespace dev
