// Music, effects and vibration under the player's three switches, which it keeps in the store. While a switch is off
// the calls that it guards do nothing, but the track and the effects asked for are remembered for when it is back on.
#pragma once

#include "platform/audio/AudioId.h"

#include <limits>
#include <set>
#include <string>

namespace Utils {

class AudioManager {
public:
    // What playEffect() gives while sound is off. Like any stale id, it is harmless to stop.
    static constexpr unsigned kSoundOff = std::numeric_limits<unsigned>::max();

    static AudioManager& sharedAudioManager();

    AudioManager();

    bool isMusicOn() const { return m_musicOn; }
    bool isSoundOn() const { return m_soundOn; }
    bool isVibrateOn() const { return m_vibrateOn; }
    void setMusicOn(bool on);
    void setSoundOn(bool on);
    void setVibrateOn(bool on);

    void vibrate(int milliseconds) const;

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void playBackgroundMusic(AUDIO_ID id, bool loop);
    // A released track does not come back when music is switched off and on.
    void stopBackgroundMusic(bool release);
    void pauseBackgroundMusic() const;
    void resumeBackgroundMusic() const;
    void rewindBackgroundMusic() const;
    bool willPlayBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    // The track asked for last, playing or not.
    const std::string& getBackgroundMusic() const { return m_track; }

    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume) const;
    float getEffectsVolume() const;
    void setEffectsVolume(float volume) const;

    void preloadEffect(const std::string& file);
    void preloadEffect(AUDIO_ID id);
    unsigned playEffect(const std::string& file, bool loop = false);
    unsigned playEffect(AUDIO_ID id, bool loop = false);
    void unloadEffect(const std::string& file);
    void unloadEffect(AUDIO_ID id);
    void pauseEffect(unsigned soundId) const;
    void resumeEffect(unsigned soundId) const;
    void stopEffect(unsigned soundId) const;
    void pauseAllEffects() const;
    void resumeAllEffects() const;
    void stopAllEffects() const;

    void playChangeUISfx();
    void playButtonClickedSfx();

    // The file of the current stage's ambience.
    void setCurStageSfx(std::string file);
    const std::string& getCurStageSfx() const { return m_curStageSfx; }

private:
    bool m_musicOn;
    bool m_soundOn;
    bool m_vibrateOn;
    std::string m_track;
    bool m_loopTrack = false;
    bool m_replayTrack = false;
    std::set<std::string> m_knownEffects;
    std::string m_curStageSfx;
};

} // namespace Utils
