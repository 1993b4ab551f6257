// All of the game's chance: one stream of the C library's 48-bit generator, started from the engine clock's seed, so
// that a seed replays a game. UI thread only.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Korvlib {

class Random {
public:
    static constexpr int kMaxDraw = 0x7fff'ffff;

    // Where the stream is. Going back there makes what was drawn since as if it had never been drawn: a stage refused
    // after it drew leaves the stream as it found it, so that a seed still replays.
    using Place = std::array<unsigned short, 3>;
    static Place place();
    static void goBack(const Place& place);

    // The stream's next number, from 0 to kMaxDraw: what lrand48() would give.
    static int draw();

    // One draw, scaled to lie from 0 up to, but not including, 1.
    static float getFraction();

    // Both ends are included, and may be given in either order. A range of one number draws nothing.
    static int getValue(int last);
    static int getValue(int first, int last);

    // Each value wins in proportion to its weight. Throws as randomFunc does.
    template <class T>
    static T getRandomValue(const std::map<T, int>& weights);

    // Each distinct value is equally likely.
    template <class T>
    static T getRandomValue(const std::vector<T>& values);
};

// A weighted pick. A negative weight, and a pick from an empty table, throw std::runtime_error. When every weight is 0
// the smallest value wins.
template <class T>
class randomFunc {
public:
    explicit randomFunc(const std::map<T, int>& weights) {
        for (const auto& [value, weight] : weights) {
            if (weight < 0)
                throw std::runtime_error("randomFunc::randomFunc power can't be < 0");
            m_total += weight;
            m_values.emplace_back(value, m_total);
        }
    }

    T operator()() const {
        if (m_values.empty())
            throw std::runtime_error("randomFunc::() m_values is NULL || m_values->size() == 0");
        if (m_total == 0)
            return m_values.front().first;
        return std::ranges::upper_bound(m_values, Random::getValue(m_total - 1), {}, &Entry::second)->first;
    }

private:
    using Entry = std::pair<T, int>; // A value, and the sum of the weights up to and including its own.

    std::vector<Entry> m_values;
    int m_total = 0;
};

template <class T>
T Random::getRandomValue(const std::map<T, int>& weights) {
    return randomFunc<T>(weights)();
}

template <class T>
T Random::getRandomValue(const std::vector<T>& values) {
    std::map<T, int> weights;
    for (const T& value : values)
        weights.emplace(value, 1);
    return getRandomValue(weights);
}

} // namespace Korvlib
