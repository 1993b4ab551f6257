/*
 * Decodes each sound that the helper names and judges the samples themselves: level, peak, how
 * soon the sound starts, how much it resembles the others and how a loop closes. The small
 * measuring functions at the top work on decoded 16-bit samples and hold no state, so the tests
 * can apply them in any order. One test goes through the real mixer instead and looks for the end
 * and the start of a sound side by side in what is heard. The last test decodes nothing and checks
 * only which file names the helper picks.
 */
#include "engine/audio/AudioEngine.h"
#include "platform/audio/AudioResourceHelper.h"
#include "support/MixerTap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using enum AUDIO_ID;
using test::kSamplesPerSecond;
using test::Samples;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

std::string fileOf(AUDIO_ID id) {
    return AudioResourceHelper::sharedInstance().getAudioFileName(id);
}

// Mean power relative to full scale, so 0 dB is a constant 32768 and a constant 3277 gives about
// -20. Total silence gives minus infinity, and the span must not be empty, as the sum is divided
// by its size.
double decibels(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

double loudestDecibels(Samples samples) {
    // Windows of a fifth of a second that overlap by half, so a short loud passage is not averaged
    // away by the quiet around it.
    constexpr std::size_t kWindow = kSamplesPerSecond / 5;
    // A window's worth of silence is appended, so that even a sound shorter than one window is
    // measured once and the end of a long one is not skipped. This is why the samples are taken by
    // value.
    samples.resize(samples.size() + kWindow);
    // Also the result for pure silence, since the minus infinity of each window loses against it.
    double loudest = -100;
    for (std::size_t i = 0; i + kWindow <= samples.size(); i += kWindow / 2)
        loudest = std::max(loudest, decibels(std::span(samples).subspan(i, kWindow)));
    return loudest;
}

// 1 for the same opening second, at whatever level.
double likeness(const Samples& a, const Samples& b) {
    // The cosine of the angle between the two sounds seen as vectors: scaling one of them changes
    // both the product and the root alike and cancels out. Each 32nd value is enough, and past its
    // end a sound counts as zero. A silent sound makes this 0/0, which is NaN and fails the test's
    // comparison too.
    double both = 0, first = 0, second = 0;
    for (std::size_t i = 0; i < kSamplesPerSecond; i += 32) {
        const double x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        both += x * y;
        first += x * x;
        second += y * y;
    }
    return std::abs(both) / std::sqrt(first * second);
}

// Where a sound is first heard above -40 dB, in samples.
std::ptrdiff_t firstHeard(const Samples& samples) {
    // 32768 * 10^(-40/20) is about 328. A sound that never gets that loud yields its whole length.
    constexpr int kHeard = 328;
    return std::ranges::find_if(samples, [](int sample) { return std::abs(sample) > kHeard; }) - samples.begin();
}

TEST(SoundFiles, EveryOneIsThereLevelledUnclippedPromptAndItsOwn) {
    std::vector<Samples> earlier;
    for (int number = 0; number < kAudioIdCount; ++number) {
        const auto id = static_cast<AUDIO_ID>(number);
        const std::string file = fileOf(id);
        SCOPED_TRACE(file);
        Samples samples = test::decodeSound(file);
        // Has to stop the test, not just note a failure, because minmax below needs at least one
        // sample.
        ASSERT_GT(samples.size(), kSamplesPerSecond / 20);
        EXPECT_THAT(loudestDecibels(samples), AllOf(Gt(-30), Lt(-15)));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs turn both 16-bit values into int, which gives std::max two arguments of one
        // type and lets -32768 be negated without overflow.
        EXPECT_LT(std::max(-lowest, +highest), 24000);
        // Relies on the ambiences standing next to each other in AUDIO_ID.
        const bool ambience = id >= AmbienceChina && id <= AmbienceAlien; // These fade in under the music.
        if (!ambience) {
            EXPECT_LT(firstHeard(samples), kSamplesPerSecond / 40);
        }

        // Only after the level and the peak were taken from the whole sound. likeness looks no
        // further than the first second, so no more needs to be kept.
        samples.resize(std::min(samples.size(), kSamplesPerSecond));
        // One entry is added for each number in turn, so an index into earlier is also the id of
        // that sound.
        for (std::size_t other = 0; other < earlier.size(); ++other)
            EXPECT_LT(likeness(samples, earlier[other]), 0.7) << fileOf(static_cast<AUDIO_ID>(other));
        earlier.push_back(std::move(samples));
    }
}

TEST(SoundFiles, LoopsHaveTheirExactLengthAndNoSeam) {
    constexpr std::size_t kEdge = kSamplesPerSecond / 50;
    // Lengths in seconds. 1.6 has no exact binary form, hence the rounding below.
    const std::vector<std::pair<AUDIO_ID, double>> loops{{MenuMusic, 64},      {StageMusic, 64},       {BonusMusic, 48},
                                                         {ItemDoorPlate, 1.6}, {ItemTransformDoor, 2}, {FullPool, 1.5}};
    for (const auto& [id, seconds] : loops) {
        SCOPED_TRACE(fileOf(id));
        Samples samples = test::decodeSound(fileOf(id));
        ASSERT_EQ(samples.size(), std::lround(seconds * kSamplesPerSecond));

        std::rotate(samples.begin(), samples.end() - kEdge, samples.end()); // The seam now lies at kEdge.
        // Both sides of the seam must be audible. Silence at either end would be heard as a gap in
        // the loop, yet could pass the check for a step.
        EXPECT_GT(decibels(std::span(samples).first(kEdge)), -50);
        EXPECT_GT(decibels(std::span(samples).subspan(kEdge, kEdge)), -50);

        // Compares values two apart, which belong to the same channel when two are interleaved.
        const auto stepAt = [&](std::size_t i) { return std::abs(samples[i] - samples[i - 2]); };
        // The seam itself counts as 0 here, or it would be compared with itself and could not
        // fail. It may be as steep as the music around it, but no steeper.
        int steepestNearby = 0;
        for (std::size_t i = 2; i < 2 * kEdge; i += 2)
            steepestNearby = std::max(steepestNearby, i == kEdge ? 0 : stepAt(i));
        EXPECT_LE(stepAt(kEdge), steepestNearby);
    }
}

TEST(SoundFiles, TheMixerLoopsAnMp3SampleForSample) {
    const std::string file = fileOf(FullPool);
    const Samples once = test::decodeSound(file);
    ASSERT_FALSE(once.empty());
    constexpr std::ptrdiff_t kEdge = 1000;
    // The last 1000 values followed by the first 1000, which is what a loop without a gap must
    // play at its turn.
    Samples seam(once.end() - kEdge, once.end());
    seam.insert(seam.end(), once.begin(), once.begin() + kEdge);

    const auto seamIsHeard = [&](const auto& play) {
        test::MixerTap tap;
        play();
        tap.take(0);
        const auto nearly = [](int a, int b) { return std::abs(a - b) <= engine::AudioEngine::kMixHeadroom; };
        // The seam ends kEdge after the first pass, so this leaves another kEdge for a sound that
        // starts a little late.
        const Samples heard = tap.take(once.size() + 2 * kEdge);
        return std::search(heard.begin(), heard.end(), seam.begin(), seam.end(), nearly) != heard.end();
    };
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    EXPECT_TRUE(seamIsHeard([&] { audio.playMusic(file, true); }));
    // The music has to end before the effect is recorded, or the mix of both would not match the
    // seam.
    audio.stopMusic(true);
    EXPECT_TRUE(seamIsHeard([&] { audio.playEffect(file, true); }));
}

TEST(AudioResourceHelperTest, PicksAmongTheRightVoices) {
    const AudioResourceHelper& helper = AudioResourceHelper::sharedInstance();
    // The set drops repeats and sorts the names, which is the order ElementsAre expects. If three
    // voices are equally likely, 100 draws miss one of them with a chance of about 10^-17.
    const auto picks = [](const auto& pick) {
        std::set<std::string> files;
        for (int i = 0; i < 100; ++i)
            files.insert(pick());
        return files;
    };
    int pet = 0;
    // In the order of the _pet_id values, counted from 0.
    for (const std::string name : {"eggy", "lion", "nicy", "pandy", "mudhorse", "koala", "ben", "mimi"}) {
        EXPECT_THAT(picks([&] { return helper.getPetAudioFileName(static_cast<_pet_id>(pet)); }),
                    testing::ElementsAre("Sound/sfx_pet_" + name + "_1.mp3", "Sound/sfx_pet_" + name + "_2.mp3"));
        ++pet;
    }
    EXPECT_THAT(picks([&] { return helper.getFairyAudioFileName(); }),
                testing::ElementsAre("Sound/sfx_fairy_1.mp3", "Sound/sfx_fairy_2.mp3", "Sound/sfx_fairy_3.mp3"));
    // Ids without a sound give a harmless name rather than an error: an empty one for no pet, and
    // a path without a stem for the first number past the last sound.
    EXPECT_EQ(helper.getPetAudioFileName(_pet_id::None), "");
    EXPECT_EQ(fileOf(static_cast<AUDIO_ID>(kAudioIdCount)), "Sound/.mp3");
}

} // namespace
