// Hears what the mixer sends to the audio device, which in tests is SDL's dummy and runs in real time. Samples are
// 16-bit, as the device gets them, left and right in turn.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace test {

using Samples = std::vector<std::int16_t>;

inline constexpr std::size_t kSamplesPerSecond = 2 * 44100;

// A sound asset as the mixer decodes it; empty when it cannot.
Samples decodeSound(std::string_view file);

class MixerTap {
public:
    // Opens the audio engine, and must end before it does.
    MixerTap();
    ~MixerTap();

    // Waits until `count` samples have been mixed since the tap was made or last taken from.
    Samples take(std::size_t count);

    // A short stretch of what is playing now.
    Samples listen();
    bool hearsSound();

private:
    std::mutex m_mutex;
    std::condition_variable m_mixed;
    Samples m_samples;
};

} // namespace test
