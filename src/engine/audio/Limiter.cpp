#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr double kFramesPerSecond = 44100;
constexpr double kReleaseSeconds = 0.15;
// The gain closes in on what a peak needs by this share of the gap each frame, which takes it nearly all the way
// within the look-ahead.
const float kAttack = static_cast<float>(1 - std::exp(-5.0 / Limiter::kLookaheadFrames));
const float kRelease = static_cast<float>(1 - std::exp(-1 / (kReleaseSeconds * kFramesPerSecond)));
// Where the gain is let up to exactly 1, which it would otherwise only approach.
constexpr float kNearlyOne = 0.999f;

} // namespace

void Limiter::process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const Frame incoming{samples[i], samples[i + 1]};
        const float peak = std::max(std::abs(incoming.left), std::abs(incoming.right));
        const float needed = peak > kCeiling ? kCeiling / peak : 1;
        if (needed <= m_hold) {
            m_hold = needed;
            m_holdFor = kLookaheadFrames;
        } else if (m_holdFor > 0) {
            --m_holdFor;
        } else {
            m_hold = std::min(needed, m_hold + (1 - m_hold) * kRelease);
            if (m_hold > kNearlyOne)
                m_hold = needed;
        }
        m_gain = m_hold < m_gain ? m_gain + (m_hold - m_gain) * kAttack : m_hold;

        const Frame outgoing = std::exchange(m_delay[m_next], incoming);
        m_next = (m_next + 1) % kLookaheadFrames;
        samples[i] = std::clamp(outgoing.left * m_gain, -1.0f, 1.0f);
        samples[i + 1] = std::clamp(outgoing.right * m_gain, -1.0f, 1.0f);
    }
}

} // namespace engine
