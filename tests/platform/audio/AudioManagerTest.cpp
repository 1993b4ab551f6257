/*
 * Checks how the music, sound and vibration switches act on playback, on each other and on stored
 * settings. The tests share one audio manager and observe it through its own state, a tap on the
 * mixed output, the log, the settings store or recorded Java calls.
 */
#include "platform/audio/AudioManager.h"

#include "player/SqliteHelper.h"
#include "support/MixerTap.h"
#include "support/Sandbox.h"
#include "support_platform/ScriptedJava.h"

#include <gmock/gmock.h>

namespace Utils {
namespace {

using enum AUDIO_ID;

AudioManager& audio() {
    return AudioManager::sharedAudioManager();
}

// Off has to come first: switching on what is already on changes nothing and would not bring a
// track back.
void switchMusicOffAndOn() {
    audio().setMusicOn(false);
    audio().setMusicOn(true);
}

TEST(AudioManagerTest, MusicObeysItsSwitchAndComesBack) {
    test::MixerTap tap;
    audio().playBackgroundMusic(MenuMusic, true);
    audio().setSoundOn(false);
    EXPECT_TRUE(tap.hearsSound());

    audio().setMusicOn(false);
    // Asked for while the music is off, a track stays silent but is remembered, and starts with
    // the switch.
    audio().playBackgroundMusic(StageMusic, true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().willPlayBackgroundMusic());
    EXPECT_FALSE(tap.hearsSound());

    audio().setMusicOn(true);
    EXPECT_TRUE(tap.hearsSound());
    // Music brought back by the switch plays at 0.8, whereas the volume is 1 as long as the switch
    // has not been used.
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.8f);
}

TEST(AudioManagerTest, OnlyATrackThatWasGivenAndNotReleasedComesBack) {
    switchMusicOffAndOn();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().playBackgroundMusic(MenuMusic, true);
    // Passing false stops the track but keeps it for the switch; passing true further down
    // releases it, after which there is nothing to bring back.
    audio().stopBackgroundMusic(false);
    switchMusicOffAndOn();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().stopBackgroundMusic(true);
    switchMusicOffAndOn();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().playBackgroundMusic(MenuMusic, true);
    switchMusicOffAndOn();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST(AudioManagerTest, EffectsObeyTheirSwitchAndStayStopped) {
    test::MixerTap tap;
    audio().playEffect(FullPool, true);
    audio().setMusicOn(false);
    EXPECT_TRUE(tap.hearsSound());

    audio().setSoundOn(false);
    // With the sound off, the caller gets a fixed value in place of an effect's id.
    EXPECT_EQ(audio().playEffect(FullPool, true), AudioManager::kSoundOff);
    audio().setSoundOn(true);
    // Unlike music, an effect cut off by the switch does not return with it.
    EXPECT_FALSE(tap.hearsSound());

    const unsigned id = audio().playEffect(FullPool, true);
    EXPECT_TRUE(tap.hearsSound());
    audio().stopEffect(id);
    EXPECT_FALSE(tap.hearsSound());
}

// A file that does not exist shows when it is loaded.
TEST(AudioManagerTest, EffectsAskedForInSilenceAreLoadedWithTheSwitch) {
    audio().setSoundOn(false);
    audio().playEffect("remembered.mp3");
    audio().preloadEffect("forgotten.mp3");
    audio().unloadEffect("forgotten.mp3");
    EXPECT_FALSE(test::logged("remembered.mp3"));

    // Set before the switch because loading happens inside that call. The effect unloaded in the
    // meantime must not be tried, so just one name is expected.
    test::expectError("remembered.mp3");
    audio().setSoundOn(true);
}

TEST(AudioManagerTest, SwitchesAreStoredOnlyWhenTheyChange) {
    audio().setMusicOn(true);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1);
    // The default of false comes back, which shows that nothing was stored: a stored value would
    // be true.
    EXPECT_FALSE(SqliteHelper::shareSqliteHelper().getBool("KEY_MUSIC_ON", false));

    audio().setMusicOn(false);
    audio().setSoundOn(false);
    audio().setVibrateOn(false);
    test::restart();
    EXPECT_FALSE(audio().isMusicOn() || audio().isSoundOn() || audio().isVibrateOn());
    // Here the default is true, so false can only come from the store.
    for (const char* key : {"KEY_MUSIC_ON", "KEY_SOUND_ON", "KEY_VIBRATE_ON"})
        EXPECT_FALSE(SqliteHelper::shareSqliteHelper().getBool(key, true)) << key;
}

TEST(AudioManagerTest, SwitchingVibrationOffCancelsIt) {
    test::ScriptedJava phone;
    audio().vibrate(200);
    audio().setVibrateOn(false);
    // Must leave no call behind, as vibration is off by now.
    audio().vibrate(300);
    EXPECT_THAT(phone.takeCalls(), testing::ElementsAre("VibrateHelper.vibrate(200)", "VibrateHelper.cancel()"));
}

} // namespace
} // namespace Utils
