/*
 * Answers from a stopped clock when one is set and from the system otherwise, and settles one seed
 * for all callers; both are atomics where kUnset means none.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {

namespace {

constexpr std::int64_t kUnset = -1;

std::atomic<std::int64_t> stoppedMicroseconds = kUnset;
std::atomic<std::int64_t> chosenSeed = kUnset;

} // namespace

std::int64_t milliseconds() {
    if (const std::int64_t stopped = stoppedMicroseconds; stopped != kUnset)
        return stopped / 1000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int64_t seconds() {
    return milliseconds() / 1000;
}

void stopAt(std::int64_t epochMilliseconds) {
    stoppedMicroseconds = epochMilliseconds * 1000;
}

// Microseconds keep the rounding small: a frame of 1/60 s adds 16667, where whole milliseconds
// would add 17.
void advance(double elapsedSeconds) {
    if (stoppedMicroseconds != kUnset)
        stoppedMicroseconds += std::llround(elapsedSeconds * 1e6);
}

std::uint32_t randomSeed() {
    std::int64_t unset = kUnset;
    // Stores only over kUnset, so callers racing here share whichever seed landed first.
    chosenSeed.compare_exchange_strong(unset, seconds());
    return static_cast<std::uint32_t>(chosenSeed);
}

void setRandomSeed(std::uint32_t seed) {
    chosenSeed = seed;
}

void reset() {
    stoppedMicroseconds = kUnset;
    chosenSeed = kUnset;
}

} // namespace engine::clock
