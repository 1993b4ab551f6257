#include "engine/audio/AudioEngine.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

// The mixer keeps the assets' own rate and SDL converts the mix: a sound resampled alone would click where it loops.
// It mixes 16-bit samples, which is what the loaded sounds are kept as, and that halves their memory against floats.
constexpr int kHeadroom = AudioEngine::kMixHeadroom;
constexpr float kFullScale = 32768;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / kHeadroom));
}

std::span<Sint16> samplesOf(void* stream, int bytes) {
    return {static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16)};
}

// A stopped effect fades out over this long instead of breaking off with a click; its channel stays busy, and
// silent, a while longer, because a channel can be halted only between two mixes of the device's buffer.
constexpr std::size_t kFadeFrames = kSampleRate / 100;
constexpr int kHaltAfterMilliseconds = 250;

void fade(int /*channel*/, void* stream, int bytes, void* fadedFrames) {
    std::size_t& faded = *static_cast<std::size_t*>(fadedFrames);
    const std::span samples = samplesOf(stream, bytes);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2, ++faded) {
        const float gain = faded < kFadeFrames ? 1 - static_cast<float>(faded) / kFadeFrames : 0;
        samples[i] = static_cast<Sint16>(std::lround(samples[i] * gain));
        samples[i + 1] = static_cast<Sint16>(std::lround(samples[i + 1] * gain));
    }
}

void limit(int /*channel*/, void* stream, int bytes, void* engineMix) {
    auto& [limiter, mix] = *static_cast<AudioEngine::Mix*>(engineMix);
    const std::span samples = samplesOf(stream, bytes);
    mix.resize(samples.size()); // Only the first call, or a device that changed its buffer, allocates.
    std::ranges::transform(samples, mix.begin(), [](Sint16 sample) { return sample * (kHeadroom / kFullScale); });
    limiter.process(mix);
    std::ranges::transform(mix, samples.begin(), [](float sample) {
        return static_cast<Sint16>(std::clamp(std::lround(sample * kFullScale), -32768L, 32767L));
    });
}

// A sound is told once in a run: a later load of it, or a reader that checked it ahead, such as a stage's group for its
// ambience, says nothing more.
void reportUnloadable(std::string_view file, std::string_view why) {
    if (isFirstTelling(file))
        log::error("Cannot load the sound {}: {}", file, why);
}

// The decoder's own verdict on a sound that was cut short is of no help: it plays whatever frames there are, or, where
// too little is left, finds no format. The cut itself is what names the fault.
void reportUndecoded(std::string_view file, const std::optional<std::string>& cut) {
    reportUnloadable(file, cut.value_or(Mix_GetError()));
}

} // namespace

// The decoder plays whatever part of an mp3 there is. But the first frame of ours declares the length of the whole
// file, in a "Xing" or "Info" header, so one that was cut short can be told.
std::optional<std::string> AudioEngine::whyCutShort(std::string_view file) {
    constexpr std::size_t kFirstFrameHead = 64, kFlagsAfterTag = 4, kCountsAfterTag = 8;
    constexpr unsigned kHasFrameCount = 1, kHasByteCount = 2;
    const std::string head = files::readHead(file, kFirstFrameHead).value_or("");
    for (const std::string_view tag : {"Xing", "Info"}) {
        const std::size_t at = head.find(tag);
        if (at == std::string::npos)
            continue;
        const unsigned flags = files::bigEndian(head, at + kFlagsAfterTag, 4);
        if ((flags & kHasByteCount) == 0)
            return std::nullopt;
        const std::size_t bytesAt = at + kCountsAfterTag + ((flags & kHasFrameCount) != 0 ? 4 : 0);
        const std::uintmax_t declared = files::bigEndian(head, bytesAt, 4);
        if (const std::uintmax_t size = files::sizeOf(file).value_or(0); declared > size)
            return fmt::format("it is cut short, to {} of the {} bytes that its first frame declares", size, declared);
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

// One that was cut short and still decodes is played as it is.
void reportIfCutShort(std::string_view file, const std::optional<std::string>& cut) {
    if (cut && isFirstTelling(file))
        log::error("The sound {} is played as far as it goes: {}", file, *cut);
}

} // namespace

struct AudioEngine::Track {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

void AudioEngine::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioEngine& AudioEngine::shared() {
    return singleton<AudioEngine>();
}

AudioEngine::AudioEngine() : m_hasDevice(openDevice()) {
    if (m_hasDevice) {
        Mix_AllocateChannels(kChannels);
        Mix_Volume(kEveryChannel, mixerVolume(m_effectsVolume));
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
        m_mix.samples.reserve(std::size_t{kBufferFrames} * kStereo);
        Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, &m_mix);
    } else {
        log::warning("No audio device, so there will be no sound: {}", SDL_GetError());
    }
}

AudioEngine::~AudioEngine() {
    if (!m_hasDevice)
        return;
    m_tracks.clear();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::preloadMusic(std::string_view file) {
    loadTrack(file);
}

void AudioEngine::playMusic(std::string_view file, bool loop) {
    stopMusic(false);
    if (const Track* track = loadTrack(file)) {
        m_currentTrack = file;
        Mix_PlayMusic(track->music.get(), loop ? kForever : 0);
    }
}

void AudioEngine::stopMusic(bool release) {
    if (m_hasDevice)
        Mix_HaltMusic();
    if (release)
        m_tracks.erase(m_currentTrack);
}

void AudioEngine::pauseMusic() {
    if (m_hasDevice)
        Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    if (m_hasDevice)
        Mix_ResumeMusic();
}

void AudioEngine::rewindMusic() {
    if (m_hasDevice)
        Mix_RewindMusic();
}

bool AudioEngine::isMusicPlaying() const {
    return m_hasDevice && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void AudioEngine::preloadEffect(std::string_view file) {
    loadEffect(file);
}

// One that could not be loaded stays known as nothing, so that it is not tried and told again.
void AudioEngine::unloadEffect(std::string_view file) {
    if (const auto found = m_effects.find(file); found != m_effects.end() && found->second)
        m_effects.erase(found);
}

SoundId AudioEngine::playEffect(std::string_view file, bool loop) {
    Mix_Chunk* chunk = loadEffect(file);
    if (!chunk)
        return kNoSound;
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
    if (channel < 0)
        return kNoSound; // Every channel is busy, and one more sound would not be missed.
    return m_channelSounds.at(static_cast<std::size_t>(channel)) = ++m_lastSound;
}

void AudioEngine::pauseEffect(SoundId id) {
    withChannel(id, Mix_Pause);
}

void AudioEngine::resumeEffect(SoundId id) {
    withChannel(id, Mix_Resume);
}

void AudioEngine::stopEffect(SoundId id) {
    withChannel(id, [this](int channel) { fadeOut(channel); });
}

void AudioEngine::pauseAllEffects() {
    if (m_hasDevice)
        Mix_Pause(kEveryChannel);
}

void AudioEngine::resumeAllEffects() {
    if (m_hasDevice)
        Mix_Resume(kEveryChannel);
}

void AudioEngine::stopAllEffects() {
    if (!m_hasDevice)
        return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) != 0)
            fadeOut(channel);
    }
}

void AudioEngine::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_hasDevice)
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_hasDevice)
        Mix_Volume(kEveryChannel, mixerVolume(m_effectsVolume));
}

const AudioEngine::Track* AudioEngine::loadTrack(std::string_view file) {
    if (!m_hasDevice || file.empty())
        return nullptr;
    if (const auto found = m_tracks.find(file); found != m_tracks.end())
        return found->second.get();

    // A file that is not as it was installed, or cannot be loaded, stays so for the run: it is told once, and then
    // known as nothing. It is loaded before it is checked, so that the decoder reads it from the disk as the system
    // reads ahead, and the check then hashes it from memory: checked first, the disk would be read for the hash alone,
    // and the decoding would begin only after it. Nothing loaded is kept, or played, before the check.
    Track track{{Mix_LoadMUS(files::resolve(file).c_str()), Mix_FreeMusic}};
    if (!files::isAsInstalled(file)) {
        reportUnloadable(file, files::kNotAsInstalled);
        m_tracks.emplace(file, nullptr);
        return nullptr;
    }
    const std::optional<std::string> cut = whyCutShort(file);
    if (!track.music) {
        reportUndecoded(file, cut);
        m_tracks.emplace(file, nullptr);
        return nullptr;
    }
    reportIfCutShort(file, cut);
    return m_tracks.emplace(file, std::make_unique<Track>(std::move(track))).first->second.get();
}

Mix_Chunk* AudioEngine::loadEffect(std::string_view file) {
    if (!m_hasDevice || file.empty())
        return nullptr;
    if (const auto found = m_effects.find(file); found != m_effects.end())
        return found->second.get();

    // Loaded, then checked, as a track is.
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk(Mix_LoadWAV(files::resolve(file).c_str()));
    if (!files::isAsInstalled(file)) {
        reportUnloadable(file, files::kNotAsInstalled);
        m_effects.emplace(file, nullptr);
        return nullptr;
    }
    const std::optional<std::string> cut = whyCutShort(file);
    if (!chunk) {
        reportUndecoded(file, cut);
        m_effects.emplace(file, nullptr);
        return nullptr;
    }
    reportIfCutShort(file, cut);
    return m_effects.emplace(file, std::move(chunk)).first->second.get();
}

// A paused effect is not heard, so it can simply be halted.
void AudioEngine::fadeOut(int channel) {
    const auto index = static_cast<std::size_t>(channel);
    m_channelSounds.at(index) = kNoSound;
    if (Mix_Paused(channel) != 0) {
        Mix_HaltChannel(channel);
        return;
    }
    // The channel played something new since any earlier fade on it ended, and registering takes the audio lock.
    m_fadedFrames.at(index) = 0;
    Mix_RegisterEffect(channel, fade, nullptr, &m_fadedFrames.at(index));
    Mix_ExpireChannel(channel, kHaltAfterMilliseconds);
}

void AudioEngine::withChannel(SoundId id, const std::function<void(int)>& action) const {
    const auto found = std::ranges::find(m_channelSounds, id);
    if (id != kNoSound && found != m_channelSounds.end())
        action(static_cast<int>(found - m_channelSounds.begin()));
}

} // namespace engine
