// Keeps the finished mix under full scale, however many sounds add up in it. Below its ceiling it passes the mix
// through untouched; above, it turns the whole mix down for a moment, looking a little ahead so that the gain comes
// down smoothly before the peak instead of flattening it, and lets it back up slowly. It runs on the audio thread, on
// interleaved stereo floats, and keeps what it has not yet let out for the next call.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace engine {

class Limiter {
public:
    static constexpr float kCeiling = 0.89f; // About -1 dB.
    static constexpr std::size_t kLookaheadFrames = 64;

    // Replaces the frames with those from kLookaheadFrames before.
    void process(std::span<float> samples);

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    std::array<Frame, kLookaheadFrames> m_delay{};
    std::size_t m_next = 0;
    float m_hold = 1; // The lowest gain that the frames now in the delay need.
    std::size_t m_holdFor = 0;
    float m_gain = 1;
};

} // namespace engine
