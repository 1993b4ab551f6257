/*
 * Copies the mixer's output as it is produced, and decodes sound files to samples that it can be
 * compared with. A hook on the audio thread appends each mixed buffer under the mutex and wakes
 * take(), which waits on the test's thread and empties the store. listen() and hearsSound() are
 * built on take().
 */
#include "support/MixerTap.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/Files.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <utility>

namespace test {

namespace {

constexpr std::size_t kBufferSamples = 2048;
constexpr std::chrono::seconds kPatience(30);

void append(Samples& samples, const Uint8* bytes, std::size_t size) {
    const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
    samples.insert(samples.end(), first, first + size / sizeof(std::int16_t));
}

} // namespace

// The device must be open first, because SDL_mixer converts a loaded sound to the format of the
// open device.
Samples decodeSound(std::string_view file) {
    EXPECT_TRUE(engine::AudioEngine::shared().hasDevice());
    Samples samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(engine::files::resolve(file).c_str())) {
        append(samples, chunk->abuf, chunk->alen);
        Mix_FreeChunk(chunk);
    }
    return samples;
}

MixerTap::MixerTap() {
    EXPECT_TRUE(engine::AudioEngine::shared().hasDevice());
    const auto record = [](void* data, Uint8* bytes, int size) {
        MixerTap& tap = *static_cast<MixerTap*>(data);
        const std::lock_guard lock(tap.m_mutex);
        append(tap.m_samples, bytes, static_cast<std::size_t>(size));
        tap.m_mixed.notify_one();
    };
    // SDL_mixer holds one such hook, so a second tap would displace the first.
    Mix_SetPostMix(record, this);
}

MixerTap::~MixerTap() {
    Mix_SetPostMix(nullptr, nullptr);
}

Samples MixerTap::take(std::size_t count) {
    std::unique_lock lock(m_mutex);
    EXPECT_TRUE(m_mixed.wait_for(lock, kPatience, [&] { return m_samples.size() >= count; }));
    // After a timeout, which fails the test, silence fills the result up to `count`, so callers
    // can still index it. Otherwise nothing is cut: more than `count` may be returned.
    m_samples.resize(std::max(m_samples.size(), count));
    return std::exchange(m_samples, {});
}

Samples MixerTap::listen() {
    // Returns at once and throws away what was mixed before the call.
    take(0);
    take(kBufferSamples); // This one may have been half mixed already.
    return take(kBufferSamples);
}

bool MixerTap::hearsSound() {
    return std::ranges::any_of(listen(), [](std::int16_t sample) { return sample != 0; });
}

} // namespace test
