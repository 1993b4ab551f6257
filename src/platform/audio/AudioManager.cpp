#include "platform/audio/AudioManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Singleton.h"
#include "platform/audio/AudioResourceHelper.h"
#include "platform/java/VibrateHelperJni.h"
#include "player/SqliteHelper.h"

#include <utility>

namespace Utils {

namespace {

constexpr const char* kMusicKey = "KEY_MUSIC_ON";
constexpr const char* kSoundKey = "KEY_SOUND_ON";
constexpr const char* kVibrateKey = "KEY_VIBRATE_ON";
constexpr float kSwitchedOnVolume = 0.8f;

engine::AudioEngine& audio() {
    return engine::AudioEngine::shared();
}

SqliteHelper& store() {
    return SqliteHelper::shareSqliteHelper();
}

std::string fileOf(AUDIO_ID id) {
    return AudioResourceHelper::sharedInstance().getAudioFileName(id);
}

} // namespace

AudioManager& AudioManager::sharedAudioManager() {
    return engine::singleton<AudioManager>();
}

AudioManager::AudioManager()
    : m_musicOn(store().getBool(kMusicKey, true)), m_soundOn(store().getBool(kSoundKey, true)),
      m_vibrateOn(store().getBool(kVibrateKey, true)) {}

void AudioManager::setMusicOn(bool on) {
    if (on == m_musicOn)
        return;
    setBackgroundMusicVolume(on ? kSwitchedOnVolume : 0);
    m_musicOn = on;
    if (!on)
        audio().stopMusic(false);
    else if (m_replayTrack)
        playBackgroundMusic(m_track, m_loopTrack);
    store().setBool(kMusicKey, on);
}

void AudioManager::setSoundOn(bool on) {
    if (on == m_soundOn)
        return;
    setEffectsVolume(on ? kSwitchedOnVolume : 0);
    m_soundOn = on;
    if (on) {
        for (const std::string& file : m_knownEffects)
            audio().preloadEffect(file);
    } else {
        audio().stopAllEffects();
    }
    store().setBool(kSoundKey, on);
}

void AudioManager::setVibrateOn(bool on) {
    if (on == m_vibrateOn)
        return;
    m_vibrateOn = on;
    if (!on)
        VibrateHelperJni::cancel();
    store().setBool(kVibrateKey, on);
}

void AudioManager::vibrate(int milliseconds) const {
    if (m_vibrateOn)
        VibrateHelperJni::vibrate(milliseconds);
}

void AudioManager::preloadBackgroundMusic(const std::string& file) {
    if (file == m_track)
        return;
    m_replayTrack = true;
    m_track = file;
    audio().preloadMusic(file);
}

void AudioManager::playBackgroundMusic(const std::string& file, bool loop) {
    m_loopTrack = loop;
    preloadBackgroundMusic(file);
    m_replayTrack = true; // Also when this very track was released before.
    if (m_musicOn)
        audio().playMusic(file, loop);
}

void AudioManager::playBackgroundMusic(AUDIO_ID id, bool loop) {
    playBackgroundMusic(fileOf(id), loop);
}

void AudioManager::stopBackgroundMusic(bool release) {
    m_replayTrack = !release;
    if (m_musicOn)
        audio().stopMusic(release);
}

void AudioManager::pauseBackgroundMusic() const {
    if (m_musicOn)
        audio().pauseMusic();
}

void AudioManager::resumeBackgroundMusic() const {
    if (m_musicOn)
        audio().resumeMusic();
}

void AudioManager::rewindBackgroundMusic() const {
    if (m_musicOn)
        audio().rewindMusic();
}

bool AudioManager::willPlayBackgroundMusic() const {
    return m_musicOn && audio().hasDevice();
}

bool AudioManager::isBackgroundMusicPlaying() const {
    return audio().isMusicPlaying();
}

float AudioManager::getBackgroundMusicVolume() const {
    return audio().musicVolume();
}

void AudioManager::setBackgroundMusicVolume(float volume) const {
    audio().setMusicVolume(volume);
}

float AudioManager::getEffectsVolume() const {
    return audio().effectsVolume();
}

void AudioManager::setEffectsVolume(float volume) const {
    audio().setEffectsVolume(volume);
}

void AudioManager::preloadEffect(const std::string& file) {
    m_knownEffects.insert(file);
    if (m_soundOn)
        audio().preloadEffect(file);
}

void AudioManager::preloadEffect(AUDIO_ID id) {
    preloadEffect(fileOf(id));
}

unsigned AudioManager::playEffect(const std::string& file, bool loop) {
    m_knownEffects.insert(file);
    return m_soundOn ? audio().playEffect(file, loop) : kSoundOff;
}

unsigned AudioManager::playEffect(AUDIO_ID id, bool loop) {
    return playEffect(fileOf(id), loop);
}

void AudioManager::unloadEffect(const std::string& file) {
    m_knownEffects.erase(file);
    if (m_soundOn)
        audio().unloadEffect(file);
}

void AudioManager::unloadEffect(AUDIO_ID id) {
    unloadEffect(fileOf(id));
}

void AudioManager::pauseEffect(unsigned soundId) const {
    if (m_soundOn)
        audio().pauseEffect(soundId);
}

void AudioManager::resumeEffect(unsigned soundId) const {
    if (m_soundOn)
        audio().resumeEffect(soundId);
}

void AudioManager::stopEffect(unsigned soundId) const {
    if (m_soundOn)
        audio().stopEffect(soundId);
}

void AudioManager::pauseAllEffects() const {
    if (m_soundOn)
        audio().pauseAllEffects();
}

void AudioManager::resumeAllEffects() const {
    if (m_soundOn)
        audio().resumeAllEffects();
}

void AudioManager::stopAllEffects() const {
    if (m_soundOn)
        audio().stopAllEffects();
}

void AudioManager::playChangeUISfx() {
    playEffect(AUDIO_ID::ChangeUI);
}

void AudioManager::playButtonClickedSfx() {
    playEffect(AUDIO_ID::ButtonClicked);
}

void AudioManager::setCurStageSfx(std::string file) {
    m_curStageSfx = std::move(file);
}

} // namespace Utils
