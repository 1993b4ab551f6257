/*
 * Builds the stereo mix of one recipe. In turn, each layer is synthesised or sampled as a mono
 * signal, given its timbre and volume, then copied to its hits across the two sides and added to
 * the mix at a measured loudness. Mastering then adds reverb, settles the length or the loop, and
 * sets the final level. A single random generator runs through all layers, so the order of draws
 * is part of the result: an added or moved draw changes the sound that follows.
 */
#include "bake/sound/Mixdown.h"

#include "bake/sound/Sampler.h"
#include "bake/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace bake::sound {

namespace {

// Levels are in decibels against full scale, as loudness() measures them: -19 is a factor of about
// 0.11.
constexpr double kDefaultLevel = -19;
constexpr double kCeiling = 0.6; // Leaves the mixer room for the music and several effects at once.
constexpr double kDefaultAttack = 0.002;
constexpr double kDefaultRelease = 0.015;
constexpr double kDefaultBandQ = 2;
constexpr double kDefaultRoom = 0.9;
constexpr double kSubsonicHertz = 30;
constexpr double kLengthFadeShare = 0.25;
constexpr double kScatterWidth = 0.7;
constexpr double kScatterDecibels = -9;

Signal makeSource(const Line& layer, const std::string& midi, std::optional<Sampler>& sampler, std::mt19937& random) {
    const std::string& kind = layer.kind();
    if (kind == "tone")
        return synthesizeTone(layer);
    if (kind == "bell")
        return synthesizeBell(layer);
    if (kind == "noise")
        return synthesizeNoise(layer, random);
    if (kind == "voice")
        return synthesizeVoice(layer, random);
    if (kind != "notes" && kind != "part")
        layer.fail("unknown layer \"" + kind + '"');

    // Built on the first layer that needs it and kept by mixDown() for the later ones. Unknown
    // kinds have failed by now, so a misspelt one does not cost the loading of a soundfont.
    if (!sampler)
        sampler.emplace();
    if (kind == "notes")
        return sampler->playNotes(layer);
    return sampler->playChannel(midi, static_cast<int>(layer.value(layer.word(0))));
}

// A vibrato or a tremolo.
struct Wobble {
    double hertz = 0;
    double depth = 0;

    // Swings between -depth and +depth, starting from 0 at the first frame.
    double at(std::size_t frame) const { return depth * std::sin(kTurn * hertz * toSeconds(frame)); }
};

Wobble readWobble(const Line& layer, const std::string& key) {
    // A missing option reads as a depth of 0, which the callers take as off.
    const Curve values = layer.curve(key).value_or(Curve{{0, 0}});
    if (values.points.size() != 2)
        layer.fail(key + " takes a rate and a depth");
    return {values.points[0], values.points[1]};
}

// As a tape played faster: higher is also shorter.
Signal transposed(const Signal& signal, const Curve& semitones, Wobble vibrato = {}) {
    if (semitones.points == std::vector{0.0} && vibrato.depth == 0)
        return signal;
    Signal result;
    // The step through the source is the frequency ratio: 12 semitones up reads every second frame
    // and halves the length, 12 down doubles it. Curve and vibrato are looked up by source frame,
    // so a bend reaches its last value where the source ends, however long the result becomes.
    for (double position = 0; position < static_cast<double>(signal.size());) {
        const auto frame = static_cast<std::size_t>(position);
        result.push_back(interpolate(signal, position));
        position += fromSemitones(semitones.at(frame, signal.size()) + vibrato.at(frame));
    }
    return result;
}

void shapeTimbre(Signal& signal, const Line& layer) {
    signal = transposed(signal, layer.curve("bend").value_or(Curve{{0}}), readWobble(layer, "vibrato"));
    if (const double drive = layer.number("drive", 0); drive > 0) {
        // Scaling the peak to drive first makes the distortion independent of how loud the source
        // was: a drive of 2 always peaks at tanh(2), about 0.96. The filters come afterwards and
        // so also shape the overtones that this adds.
        amplify(signal, drive / peak(signal));
        std::ranges::transform(signal, signal.begin(), [](float sample) { return std::tanh(sample); });
    }
    if (const auto hertz = layer.curve("band"))
        filter(signal, Filter::Pass::Band, *hertz, layer.number("q", kDefaultBandQ));
    if (const auto hertz = layer.curve("lowpass"))
        filter(signal, Filter::Pass::Low, *hertz);
    if (const auto hertz = layer.curve("highpass"))
        filter(signal, Filter::Pass::High, *hertz);
}

void shapeVolume(Signal& signal, const Line& layer) {
    const Curve volume = layer.curve("volume").value_or(Curve{{1}});
    const Wobble tremolo = readWobble(layer, "tremolo");
    const double decay = layer.number("decay", 0);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        double gain = volume.at(i, signal.size());
        // The gain moves between 1 and 1 - depth and never above 1. A depth of 0.4 starts at 0.8
        // and swings between 1 and 0.6.
        if (tremolo.depth > 0)
            gain *= 1 - (tremolo.depth - tremolo.at(i)) / 2;
        // decay is the time in seconds in which the level falls to 1/e, about 37 percent.
        if (decay > 0)
            gain *= std::exp(-toSeconds(i) / decay);
        signal[i] *= static_cast<float>(gain);
    }
    fadeIn(signal, layer.number("attack", kDefaultAttack));
    fadeOut(signal, layer.number("release", kDefaultRelease));
}

struct Hit {
    double time;
    double semitones;
    double decibels;
    double pan;
};

std::vector<Hit> planHits(const Line& layer, std::mt19937& random) {
    const Curve starts = layer.curve("at").value_or(Curve{{0}});
    const double pan = layer.number("pan", 0);
    const double vary = layer.number("vary", 0);
    const double rise = layer.number("rise", 0);
    const double swell = layer.number("swell", 0);
    const double every = layer.number("every", 0);
    const double over = layer.number("over", 0);
    const auto repeats = static_cast<int>(layer.number("repeat", 1));
    const auto either = [&] { return 2 * uniform(random) - 1; };

    std::vector<Hit> hits;
    for (const double start : starts.points) {
        for (int i = 0; i < repeats; ++i) {
            // either() is drawn even when vary is 0, so turning vary on leaves the later draws as
            // they were.
            Hit hit{start + i * every, i * rise + vary * either(), i * swell, pan};
            if (over > 0) {
                // The span is cut into equal slices with one hit in each, which avoids clumps and
                // gaps. With over=2 and repeat=4, the second hit lands between 0.5 and 1 second
                // after the start.
                hit.time += over * (i + uniform(random)) / repeats;
                hit.decibels += kScatterDecibels * uniform(random);
                // Scattering replaces the pan= of the layer instead of adding to it.
                hit.pan = kScatterWidth * either();
            }
            hits.push_back(hit);
        }
    }
    return hits;
}

double loudness(const Stereo& sound) {
    // The root mean square of the two sides: two sides of equal loudness give that same loudness,
    // not a larger one.
    return std::hypot(sound::loudness(sound.left), sound::loudness(sound.right)) / std::numbers::sqrt2;
}

// Every layer is first brought to the same loudness, so its gain= says how it stands to the others.
void addLayer(Stereo& mix, const Signal& signal, const Line& layer, std::mt19937& random) {
    Stereo placed;
    for (const Hit& hit : planHits(layer, random)) {
        const Signal played = transposed(signal, {{hit.semitones}});
        // Constant power: a quarter turn from left to right, so that a sound keeps its loudness as it moves.
        const double angle = (hit.pan + 1) * kTurn / 8;
        // A pan of -1 gives an angle of 0 and the left side alone, 0 gives about 0.71 on both, and
        // 1 the right side alone.
        mixInto(placed.left, played, toFrames(hit.time), fromDecibels(hit.decibels) * std::cos(angle));
        mixInto(placed.right, played, toFrames(hit.time), fromDecibels(hit.decibels) * std::sin(angle));
    }
    constexpr double kSilence = 1e-7;
    const double measured = loudness(placed);
    // Written as a negated comparison so that a loudness that is not a number fails too, before
    // anything is divided by it.
    if (!(measured > kSilence))
        layer.fail("the layer is silent");
    // Measured after all hits are placed, so repeats that overlap do not raise the layer above the
    // others. A gain of -6 leaves it at about half the amplitude of a layer with 0.
    const double gain = fromDecibels(layer.number("gain", 0)) / measured;
    mixInto(mix.left, placed.left, 0, gain);
    mixInto(mix.right, placed.right, 0, gain);
}

// What rings on past the end is heard over the beginning, as it would be on the second time round.
void foldIntoLoop(Signal& signal, std::size_t frames) {
    // A tail longer than the loop wraps several times: with 100 frames, sample 250 is added to
    // sample 50. Writes stay below frames, so the samples still to be read are untouched. frames
    // must not be 0.
    for (std::size_t i = frames; i < signal.size(); ++i)
        signal[i % frames] += signal[i];
    signal.resize(frames);
}

void master(Stereo& mix, const Line& heading) {
    if (const double wet = heading.number("reverb", 0); wet > 0)
        addReverb(mix, wet, heading.number("room", kDefaultRoom));

    const std::size_t loop = toFrames(heading.number("loop", 0));
    const std::size_t audible = std::max(audibleFrames(mix.left), audibleFrames(mix.right));
    // length= can shorten the sound but not stretch it past its last audible frame. This is
    // measured after the reverb, whose tail counts.
    const std::size_t frames = std::min(audible, toFrames(heading.number("length", toSeconds(audible))));
    for (Signal* side : {&mix.left, &mix.right}) {
        filter(*side, Filter::Pass::High, {{kSubsonicHertz}});
        if (loop > 0) {
            foldIntoLoop(*side, loop);
        } else {
            side->resize(frames);
            // A sound cut short fades over its last quarter, one that ended by itself over 15
            // milliseconds. A loop gets no fade, which would be heard as a dip at each turn.
            fadeOut(*side, frames < audible ? kLengthFadeShare * toSeconds(frames) : kDefaultRelease);
        }
    }

    const double wanted = fromDecibels(heading.number("level", kDefaultLevel)) / loudness(mix);
    // The ceiling wins over the wanted level, so a sound with sharp peaks may end up quieter than
    // asked. Both sides get one gain, which keeps the balance between them.
    const double gain = std::min(wanted, kCeiling / std::max(peak(mix.left), peak(mix.right)));
    amplify(mix.left, gain);
    amplify(mix.right, gain);
}

} // namespace

Stereo mixDown(const Recipe& recipe, const std::string& midi) {
    if (recipe.layers.empty())
        recipe.heading.fail("the sound has no layers");

    // Seeding from the name makes the noise repeatable, and gives a renamed sound different noise.
    std::seed_seq seed(recipe.name().begin(), recipe.name().end());
    std::mt19937 random(seed);
    std::optional<Sampler> sampler;
    Stereo mix;
    for (const Line& layer : recipe.layers) {
        Signal signal = makeSource(layer, midi, sampler, random);
        shapeTimbre(signal, layer);
        shapeVolume(signal, layer);
        addLayer(mix, signal, layer, random);
        // Must come after the last step that reads the layer, since an option counts as used once
        // it has been asked for.
        layer.rejectUnusedOptions();
    }
    master(mix, recipe.heading);
    recipe.heading.rejectUnusedOptions();
    return mix;
}

} // namespace bake::sound
