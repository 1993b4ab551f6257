/*
 * Renders short recipes to samples and measures them instead of comparing them with stored sound.
 * Pitch is judged by counting cycles in a stretch of time, and level and silence by loudness and
 * peak. A score is first compiled to MIDI and handed to the renderer beside the recipe.
 */
#include "bake/sound/Mixdown.h"

#include "bake/sound/Converters.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bake::sound {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Only the first recipe in the text is rendered; at(0) throws if there is none.
Stereo render(const std::string& text, const std::string& midi = {}) {
    return mixDown(parseRecipes(text, "test.sound").at(0), midi);
}

// Times past the end are cut to the signal's length.
Signal between(const Signal& signal, double from, double to) {
    const auto at = [&](double seconds) {
        return signal.begin() + static_cast<std::ptrdiff_t>(std::min(toFrames(seconds), signal.size()));
    };
    return {at(from), at(to)};
}

// Counts the rises from below zero, one for each full cycle. Silence gives 0.
int cyclesIn(const Signal& signal) {
    int cycles = 0;
    for (std::size_t i = 1; i < signal.size(); ++i)
        cycles += signal[i - 1] < 0 && signal[i] >= 0 ? 1 : 0;
    return cycles;
}

TEST(Mixdown, PlacesAToneAtItsPitchTimeAndLevel) {
    const Stereo sound = render("sound a level=-20\n tone sine for=1 pitch=A#4 at=0.5 repeat=2 every=1 rise=12 # two");
    EXPECT_LT(peak(between(sound.left, 0, 0.5)), 0.001);
    // A#4 is about 466 Hz, which makes 233 cycles in half a second. Its "#" must not start a
    // comment as the later one does.
    EXPECT_NEAR(cyclesIn(between(sound.left, 0.75, 1.25)), 233, 1);
    // The repeat starts at 1.5 seconds, 12 semitones higher, so half the time holds as many
    // cycles.
    EXPECT_NEAR(cyclesIn(between(sound.left, 1.6, 1.85)), 233, 1);
    // -20 decibels are a tenth of full level.
    EXPECT_NEAR(loudness(sound.left), 0.1, 0.001);
}

TEST(Mixdown, FoldsWhatRingsPastALoopOntoItsStart) {
    // The tone runs from 0.8 to 1.2 seconds, so its last 0.2 seconds are heard at the start of the
    // loop.
    const Signal loop = render("sound a loop=1\n tone sine for=0.4 pitch=1000 at=0.8").left;
    EXPECT_EQ(loop.size(), toFrames(1));
    EXPECT_NEAR(cyclesIn(between(loop, 0, 0.1)), 100, 1);
    EXPECT_LT(peak(between(loop, 0.3, 0.7)), 0.001);
}

TEST(Mixdown, LeavesNothingToChance) {
    const std::string recipe = "sound a reverb=0.2\n noise white for=0.1 repeat=5 over=1 vary=3\n notes marimba C5 E5";
    EXPECT_TRUE(render(recipe).left == render(recipe).left);
}

TEST(Mixdown, PlaysOneChannelOfAScore) {
    const std::string head = "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n%%MIDI channel 1\n%%MIDI program 12\n";
    const std::string midi = compileScore(head + "c z | z2 |\nV:2\n%%MIDI channel 2\n%%MIDI program 12\nz2 | e z |\n");
    const Signal second = render("sound a\n part 2", midi).left;
    // At 120 quarters a minute, a bar of 2/4 lasts one second. Channel 2 rests for that bar, while
    // channel 1 has its note there and must not be heard.
    EXPECT_LT(peak(between(second, 0, 0.95)), 0.001);
    EXPECT_GT(peak(between(second, 1, 1.1)), 0.1);

    // Three quarters do not fit the second bar.
    EXPECT_THAT([&] { compileScore(head + "c2 | c3 | c2 |\n"); }, ThrowsMessage<std::exception>(HasSubstr("Bar")));
}

TEST(Mixdown, BlamesTheLineOfAMistake) {
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"tone sine for=1 pitch=A4 atack=1", "atack= means nothing here"},
        {"tone sine pitch=A4", "needs for="},
        {"tone sine for=1 pitch=H4", "neither a number nor a note"},
        {"tone sine for=1 pitch=A4 volume=0", "silent"},
        {"voice miaow for=1 pitch=500", "unknown word \"w\""},
        {"notes kazoo C4", "unknown word \"kazoo\""},
        {"hum for=1", "unknown layer"},
    };
    for (const auto& mistake : mistakes) {
        // The mistake always stands on the third line, and the comment line above has to be
        // counted too.
        EXPECT_THAT([&] { render("# A comment\nsound a\n" + mistake.first); },
                    ThrowsMessage<Fault>(testing::AllOf(HasSubstr("test.sound:3"), HasSubstr(mistake.second))));
    }
}

} // namespace
} // namespace bake::sound
