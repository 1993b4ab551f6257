// The wall clock and the seed of all randomness, behind one door so that tests and tools can replace them. Nothing
// else in the game asks the system for the time. Usable from any thread.
#pragma once

#include <cstdint>

namespace engine::clock {

// Since the Unix epoch.
std::int64_t milliseconds();
std::int64_t seconds();

// Stops the clock at a time. From then on it moves only by advance(), which the director calls with each frame.
void stopAt(std::int64_t epochMilliseconds);

// Moves a stopped clock; a running one is left alone.
void advance(double elapsedSeconds);

// What generators start from: the time of the first call, unless one was set.
std::uint32_t randomSeed();
void setRandomSeed(std::uint32_t seed);

// Back to the system's time, with no seed set.
void reset();

} // namespace engine::clock
