/*
 * Draws from the C library's process-wide generator. Every access to the stream goes through the
 * Generator singleton first, whose constructor does the seeding.
 */
#include "korvlib/random/Random.h"

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Korvlib {

namespace {

struct Generator {
    Generator() { srand48(engine::clock::randomSeed()); }
};

} // namespace

int Random::draw() {
    engine::singleton<Generator>();
    return static_cast<int>(lrand48());
}

Random::Place Random::place() {
    engine::singleton<Generator>();
    Place probe{};
    // seed48() can only report the state by replacing it, so a dummy goes in and the old state is
    // put back below. The result points to a buffer that the next seed48() overwrites, hence the
    // copy in between.
    const unsigned short* const current = seed48(probe.data());
    Place here{current[0], current[1], current[2]};
    seed48(here.data());
    return here;
}

void Random::goBack(const Place& place) {
    engine::singleton<Generator>();
    Place copy = place;
    seed48(copy.data());
}

float Random::getFraction() {
    // The largest draws would round up to 1.
    constexpr float kBelowOne = 1 - std::numeric_limits<float>::epsilon() / 2;
    return std::min(static_cast<float>(draw()) / static_cast<float>(kMaxDraw), kBelowOne);
}

int Random::getValue(int last) {
    return getValue(0, last);
}

int Random::getValue(int first, int last) {
    if (first == last)
        return first;
    // In 64 bits the width of even the full int range fits. For getValue(6, 1), a draw of 8 gives
    // 1 + 8 % 6 = 3.
    const std::int64_t low = std::min(first, last);
    const std::int64_t high = std::max(first, last);
    return static_cast<int>(low + draw() % (high - low + 1));
}

} // namespace Korvlib
