// One track of music and overlapping effects, named by asset path. Used on the UI thread only. Music is streamed and
// effects are short, so no call holds up a frame; both loop without a gap, because the decoder drops the delay and the
// padding that an mp3's header declares. Many sounds at once do not clip: the mix is summed in floating point and a
// limiter keeps it under full scale. A stopped effect fades out in a moment instead of breaking off. Without a device
// every call does nothing. So does an empty name or a stale id. A file that cannot be loaded, or an mp3 that was cut
// short, is logged as an error, once in a run, and not at all when the file was told missing or damaged already.
#pragma once

#include "engine/audio/Limiter.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Names one playing of an effect, and is never given out twice.
using SoundId = unsigned;
inline constexpr SoundId kNoSound = 0;

class AudioEngine {
public:
    static AudioEngine& shared();

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Every sound goes into the mix at this fraction of its level, so that the sum of several loud ones does not
    // saturate; the limiter then brings the sum back up and turns down only what would pass its ceiling. A level is
    // therefore heard to within this many steps of 16 bits.
    static constexpr int kMixHeadroom = 4;

    bool hasDevice() const { return m_hasDevice; }

    // What is wrong with an mp3 that is shorter than its first frame declares: for a reader that checks a sound
    // ahead of its playing, with or without a device. Nothing for a whole one, and for one that does not declare it.
    static std::optional<std::string> whyCutShort(std::string_view file);

    // What the audio thread keeps between two mixes: the limiter, and room for the mix in floating point.
    struct Mix {
        Limiter limiter;
        std::vector<float> samples;
    };

    // Leaves the current track playing.
    void preloadMusic(std::string_view file);
    // Replaces the current track, from the beginning.
    void playMusic(std::string_view file, bool loop);
    // `release` also closes the track's file.
    void stopMusic(bool release);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    // False while paused.
    bool isMusicPlaying() const;

    void preloadEffect(std::string_view file);
    // Stops the effect wherever it is playing.
    void unloadEffect(std::string_view file);
    // kNoSound when nothing was started.
    SoundId playEffect(std::string_view file, bool loop);
    void pauseEffect(SoundId id);
    void resumeEffect(SoundId id);
    void stopEffect(SoundId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // From 0 to 1, and 1 to begin with.
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    struct Track;
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    static constexpr int kChannels = 32;

    const Track* loadTrack(std::string_view file);
    Mix_Chunk* loadEffect(std::string_view file);
    void fadeOut(int channel);
    void withChannel(SoundId id, const std::function<void(int)>& action) const;

    bool m_hasDevice = false;
    Mix m_mix; // Used by the audio thread only.
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::map<std::string, std::unique_ptr<Track>, std::less<>> m_tracks;
    std::string m_currentTrack;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>, std::less<>> m_effects;
    std::array<SoundId, kChannels> m_channelSounds{};
    std::array<std::size_t, kChannels> m_fadedFrames{}; // How far each stopped effect has faded, on the audio thread.
    SoundId m_lastSound = kNoSound;
};

} // namespace engine
