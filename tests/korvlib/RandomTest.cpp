/*
 * Compares picks with a second generator that runs in step with the one under test, so that the
 * number of draws is checked along with the results.
 */
#include "korvlib/random/Random.h"

#include "engine/core/Clock.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

using Korvlib::Random;
using testing::StrEq;
using testing::ThrowsMessage;
using Weights = std::map<char, int>;

// The draws that follow seeding, from a generator of the test's own.
struct Stream {
    // This is the state srand48 makes of a seed: 0x330e in the low word, the seed above it. More
    // than 16 bits would need the third word.
    explicit Stream(unsigned short seed) : state{0x330e, seed, 0} { engine::clock::setRandomSeed(seed); }
    long next() { return nrand48(state); }

    unsigned short state[3];
};

TEST(Random, FollowsTheSeededStreamAndDrawsOnlyWhenThereIsAChoice) {
    Stream stream(77);
    EXPECT_EQ(Random::getValue(9), stream.next() % 10);
    // This pick and the next two leave no choice and must not draw, or the comparison after them
    // would be one draw off.
    EXPECT_EQ(Random::getValue(0), 0);
    EXPECT_EQ(Random::getValue(5, 5), 5);
    EXPECT_EQ(Random::getRandomValue(Weights{{'b', 0}, {'a', 0}}), 'a');
    EXPECT_EQ(Random::getValue(-3, 3), stream.next() % 7 - 3);
    EXPECT_EQ(Random::getValue(3, -3), stream.next() % 7 - 3);
    EXPECT_EQ(Random::getValue(INT_MAX), stream.next());
}

TEST(Random, AFractionStaysBelowOne) {
    // The 1946th draw of this seed is 2147483605, which as a float is the largest draw.
    Stream stream(40029);
    // As a float 2147483605 rounds up to 2147483648, so a plain division by 2^31 would give 1.
    float largest = 0;
    for (int draw = 0; draw < 1946; ++draw)
        largest = std::max(largest, Random::getFraction());
    EXPECT_LT(largest, 1.0f);
    EXPECT_GT(largest, 0.9999f);
}

TEST(Random, EachValueWinsAsManyDrawsAsItsWeight) {
    Stream stream(5);
    for (int pick = 0; pick < 50; ++pick) {
        // The weights add up to 4: draw 0 falls to b, draws 1 to 3 to d.
        EXPECT_EQ(Random::getRandomValue(Weights{{'a', 0}, {'b', 1}, {'c', 0}, {'d', 3}}), "bddd"[stream.next() % 4]);
        // The repeated x counts once, and the values are taken in sorted order.
        EXPECT_EQ(Random::getRandomValue(std::vector{'y', 'x', 'x'}), "xy"[stream.next() % 2]);
    }
}

TEST(Random, ABadTableThrows) {
    const Weights negative{{'a', 1}, {'b', -1}};
    EXPECT_THAT([&] { Random::getRandomValue(negative); },
                ThrowsMessage<std::runtime_error>(StrEq("randomFunc::randomFunc power can't be < 0")));
    EXPECT_THAT([] { Random::getRandomValue(std::vector<int>()); },
                ThrowsMessage<std::runtime_error>(StrEq("randomFunc::() m_values is NULL || m_values->size() == 0")));
}

} // namespace
