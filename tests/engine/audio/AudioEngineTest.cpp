/*
 * Plays generated and damaged sounds through the shared AudioEngine and checks the samples that
 * come out of the mixer. Each generated file holds a single constant level, so a sample tells
 * which sounds are playing and how loud: 100 and 2000 together give 2100. The fixture's tap does
 * the listening. The last tests cover files that fail to load, which are logged once, and an
 * engine that finds no audio device.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "support/MixerTap.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {

// A short WAV file that holds one level, so that the mix is simply the sum of what is playing.
std::string steadySound(std::int16_t level) {
    constexpr std::uint32_t kBytes = 8192;
    std::string file;
    // Appends the raw bytes of each value, so the type of an argument sets the width of its field:
    // a plain int takes four bytes and an int16_t two.
    const auto put = [&](auto... values) {
        (file.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    };
    file += "RIFF";
    // The size counts what follows it: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // header and then the samples.
    put(kBytes + 36);
    file += "WAVEfmt ";
    // Plain PCM in stereo at 44100 Hz, with 16 bits a sample and so 4 bytes a frame. The 8192
    // bytes last about 46 milliseconds.
    put(16, std::int16_t{1}, std::int16_t{2}, 44100, 44100 * 4, std::int16_t{4}, std::int16_t{16});
    file += "data";
    put(kBytes);
    for (std::uint32_t i = 0; i < kBytes / sizeof(level); ++i)
        put(level);
    return test::writeFile(std::to_string(level) + ".wav", file);
}

class AudioEngineTest : public testing::Test {
protected:
    // Takes the last sample heard, by which time the short fade after a stop is over.
    int level() { return tap.listen().back(); }

    AudioEngine& audio = AudioEngine::shared();
    test::MixerTap tap;
    const std::string low = steadySound(100);
    const std::string high = steadySound(2000);
};

TEST_F(AudioEngineTest, PlaysOneTrackWhichDoesNotCountAsPlayingWhilePaused) {
    audio.playMusic(low, true);
    audio.preloadMusic(high);
    EXPECT_EQ(level(), 100);

    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(level(), 0);
    audio.resumeMusic();
    EXPECT_EQ(level(), 100);

    // The pause belongs to the old track: a new one started during it plays at once.
    audio.pauseMusic();
    audio.playMusic(high, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.setMusicVolume(0.5f);
    EXPECT_EQ(level(), 1000);

    audio.stopMusic(true);
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(level(), 0);
}

TEST_F(AudioEngineTest, EffectsOverlapAndAnswerToTheirIds) {
    const SoundId first = audio.playEffect(low, true);
    const SoundId second = audio.playEffect(low, true);
    audio.playEffect(high, true);
    EXPECT_EQ(level(), 2200);

    audio.pauseEffect(first);
    audio.stopEffect(second);
    EXPECT_EQ(level(), 2000);
    audio.resumeEffect(first);
    audio.setEffectsVolume(0.5f);
    // Only the first low effect and the high one are left, at half volume: (100 + 2000) / 2.
    EXPECT_NEAR(level(), 1050, AudioEngine::kMixHeadroom);

    audio.pauseAllEffects();
    EXPECT_EQ(level(), 0);
    audio.resumeAllEffects();
    // Unloading a sound also ends its playing effect, which leaves half of 100.
    audio.unloadEffect(high);
    EXPECT_NEAR(level(), 50, AudioEngine::kMixHeadroom);
    audio.stopAllEffects();
    EXPECT_EQ(level(), 0);
}

TEST_F(AudioEngineTest, AMixPastFullScaleIsTurnedDownAndNotClipped) {
    const std::string loud = steadySound(20000);
    for (int i = 0; i < 3; ++i)
        audio.playEffect(loud, true);
    const test::Samples heard = tap.listen();
    // Three times 20000 is far beyond what 16 bits hold. Clipped samples would sit at 32767, above
    // this range.
    EXPECT_THAT(heard, testing::Each(testing::AllOf(testing::Gt(28000), testing::Lt(29500))));

    audio.stopAllEffects();
    audio.playEffect(high, true);
    tap.take(test::kSamplesPerSecond); // The gain takes a moment to come back up.
    EXPECT_EQ(level(), 2000);
}

TEST_F(AudioEngineTest, AStoppedEffectFadesOutInsteadOfBreakingOff) {
    const SoundId loud = audio.playEffect(steadySound(20000), true);
    EXPECT_EQ(level(), 20000);
    audio.stopEffect(loud);
    const test::Samples heard = tap.take(test::kSamplesPerSecond / 10);
    EXPECT_EQ(heard.back(), 0);
    int steepest = 0;
    // The samples of the two channels alternate, so the one two places back belongs to the same
    // channel. With steps under 200, the fall from 20000 to 0 takes more than 100 of them.
    for (std::size_t i = 2; i < heard.size(); ++i)
        steepest = std::max(steepest, std::abs(heard[i] - heard[i - 2]));
    EXPECT_LT(steepest, 200);
}

TEST_F(AudioEngineTest, WhatDoesNotLoopEndsAndItsIdGoesStale) {
    audio.playMusic(high, false);
    const SoundId ended = audio.playEffect(high, false);
    EXPECT_THAT(tap.take(test::kSamplesPerSecond / 4), testing::Contains(testing::Ge(2000)));
    EXPECT_EQ(level(), 0);
    EXPECT_FALSE(audio.isMusicPlaying());

    EXPECT_NE(audio.playEffect(low, true), ended);
    // A stale id and kNoSound must both do nothing, or the low effect that plays now would stop.
    audio.stopEffect(ended);
    audio.stopEffect(kNoSound);
    EXPECT_EQ(level(), 100);
}

// A sound that cannot be loaded is told once in a run, however often it is played, or let go of between plays.
TEST_F(AudioEngineTest, AnEmptyNameIsIgnoredAndABadFileReportedOnce) {
    EXPECT_EQ(audio.playEffect("", false), kNoSound);
    test::expectError("missing.mp3");
    EXPECT_EQ(audio.playEffect("missing.mp3", false), kNoSound);
    EXPECT_EQ(audio.playEffect("missing.mp3", false), kNoSound);
    // Unloading must not make the engine forget that it has told of this file.
    audio.unloadEffect("missing.mp3");
    audio.preloadEffect("missing.mp3");
    test::expectError("damaged.mp3");
    const std::string damaged = test::writeFile("damaged.mp3", "not a sound").string();
    audio.playMusic(damaged, true);
    audio.playMusic(damaged, true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(test::errorsLogged().size(), 2u);
}

// An mp3 cut in half is told in one line, whether what is left still decodes or not, however often it is played or
// music; and not at all when a reader that checked it ahead told it.
TEST_F(AudioEngineTest, ASoundCutShortIsToldOnce) {
    const auto cutCopy = [](std::string_view installed) {
        const std::string whole = files::read(installed).value();
        return test::writeFile(std::filesystem::path(installed).filename().string(), whole.substr(0, whole.size() / 2))
            .string();
    };
    for (const std::string_view installed : {"Sound/sfx_button_clicked.mp3", "Sound/sfx_stage_pirate.mp3"}) {
        SCOPED_TRACE(installed);
        const std::string cut = cutCopy(installed);
        ASSERT_TRUE(AudioEngine::whyCutShort(cut));
        EXPECT_FALSE(AudioEngine::whyCutShort(installed));
        const std::size_t told = test::errorsLogged().size();
        test::expectError(cut);
        audio.playEffect(cut, false);
        audio.unloadEffect(cut);
        audio.playEffect(cut, false);
        audio.playMusic(cut, false);
        ASSERT_EQ(test::errorsLogged().size(), told + 1);
        EXPECT_THAT(test::errorsLogged().back(), testing::HasSubstr("cut short"));
    }
    const std::string toldAhead = cutCopy("Sound/sfx_customer_angry_warning.mp3");
    // Marks the file as already told, as a reader that checked it beforehand would. The count
    // below stays at the two lines from the loop.
    isFirstTelling(toldAhead);
    audio.playEffect(toldAhead, false);
    audio.playMusic(toldAhead, false);
    EXPECT_EQ(test::errorsLogged().size(), 2u);
}

TEST(AudioEngineWithoutDevice, StaysSilent) {
    // The engine looks for a device during the call to shared(), so the driver has to be set
    // before it; it is put back right after.
    setenv("SDL_AUDIODRIVER", "none", 1);
    AudioEngine& audio = AudioEngine::shared();
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_TRUE(test::logged("No audio device"));
    audio.playMusic(steadySound(1), true);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playEffect(steadySound(1), false), kNoSound);
}

} // namespace
} // namespace engine
