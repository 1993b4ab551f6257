/*
 * Computes sound layers sample by sample from the words, numbers and curves of a recipe line. Each
 * public function gets its length from silence() and then fills that signal. Tone and voice
 * advance a phase by pitch over sample rate; the voice then sends its saw and noise through
 * filters. Noise and voice draw from the caller's generator, so the number and order of draws
 * shape the result.
 */
#include "bake/sound/Synthesis.h"

#include <array>
#include <cmath>
#include <string_view>

namespace bake::sound {

namespace {

// A wave takes the phase, from 0 to 1, and how far it moves in one sample.
double sine(double phase, double /*step*/) {
    return std::sin(kTurn * phase);
}

double triangle(double phase, double /*step*/) {
    return 1 - 4 * std::abs(phase - 0.5);
}

// The drop is rounded over two samples, which keeps aliasing down.
double saw(double phase, double step) {
    // Falls from 1 to -1 where the phase wraps, and the two corrections make both sides meet at 0:
    // at phase 0 the ramp gives -1 and the square adds 1, and just before phase 1 it gives nearly
    // 1 and loses nearly 1.
    const double ramp = 2 * phase - 1;
    if (phase < step)
        return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double square(double phase, double step) {
    // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 = -1,
    // and at 0.75 it is 0.5 + 0.5 = 1.
    return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
}

struct Wave {
    std::string_view name;
    double (*shape)(double phase, double step);
};

constexpr std::array<Wave, 4> kWaves{{{"sine", sine}, {"triangle", triangle}, {"saw", saw}, {"square", square}}};

struct NoiseColour {
    std::string_view name;
    // The share of the previous level that each new sample keeps: 0 leaves the noise as drawn, and
    // 0.985 lets in only 1.5% of each draw.
    double smoothing;
};

constexpr std::array<NoiseColour, 3> kNoiseColours{{{"white", 0}, {"soft", 0.85}, {"brown", 0.985}}};

constexpr std::size_t kFormants = 3;
constexpr std::array<double, kFormants> kFormantGains{1, -0.7, 0.3}; // Signs alternate, or the valleys would cancel.
constexpr std::array<double, kFormants> kFormantQs{4, 7, 9};
constexpr double kChestGain = 0.3;
constexpr double kChestHertz = 450;
constexpr double kGrowlHertz = 31;
constexpr double kWaverHertz = 25;
constexpr double kWaverSemitones = 8; // Of noise that the filter has brought down to a few hundredths.

// The resonances of a grown-up's mouth, and how wide it is open.
struct Phone {
    std::string_view name;
    std::array<double, kFormants> formants;
    // Scales the finished sample, so the 0 of "." is silence, and the voice fades as the curve
    // glides there.
    double opening;
};

constexpr std::array<Phone, 10> kPhones{{
    {"a", {800, 1250, 2650}, 1},
    {"e", {520, 1850, 2550}, 0.9},
    {"i", {310, 2300, 3000}, 0.8},
    {"o", {500, 850, 2600}, 0.9},
    {"u", {330, 720, 2400}, 0.7},
    {"r", {460, 1250, 1600}, 0.7},
    {"l", {360, 1150, 2800}, 0.45},
    {"m", {250, 1000, 2200}, 0.25},
    {"n", {260, 1650, 2600}, 0.3},
    {".", {400, 1400, 2500}, 0},
}};

Signal silence(const Line& layer) {
    return Signal(toFrames(layer.requiredCurve("for").points.front()));
}

double whiteNoise(std::mt19937& random) {
    return 2 * uniform(random) - 1;
}

} // namespace

Signal synthesizeTone(const Line& layer) {
    const Wave& wave = layer.choose(kWaves, layer.word(0));
    const Curve pitch = layer.requiredCurve("pitch");
    Signal signal = silence(layer);
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double step = pitch.at(i, signal.size()) / kSampleRate;
        signal[i] = static_cast<float>(wave.shape(phase, step));
        // Adding up steps, rather than multiplying pitch by time, keeps the wave joined up while
        // the pitch moves. At 441 Hz a step is 0.01, so a turn takes 100 samples.
        phase = std::fmod(phase + step, 1);
    }
    return signal;
}

// Each overtone is weaker than the one before, and dies sooner.
Signal synthesizeBell(const Line& layer) {
    constexpr double kLowestFadesBy = 6;
    const double pitch = layer.requiredCurve("pitch").points.front();
    Signal signal = silence(layer);
    double rank = 0;
    for (const std::string& word : layer.words()) {
        const double ratio = layer.value(word);
        // Scaled to the length, so that ratio 1 ends near exp(-6), about 0.0025, however long the
        // bell is; ratio 4 fades at twice the rate and ends near exp(-12).
        const double fading = kLowestFadesBy * std::sqrt(ratio) / toSeconds(signal.size());
        ++rank;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double time = toSeconds(i);
            signal[i] += static_cast<float>(std::sin(kTurn * pitch * ratio * time) * std::exp(-fading * time) / rank);
        }
    }
    return signal;
}

Signal synthesizeNoise(const Line& layer, std::mt19937& random) {
    const double smoothing = layer.choose(kNoiseColours, layer.word(0)).smoothing;
    Signal signal = silence(layer);
    double level = 0;
    for (float& sample : signal) {
        level = std::lerp(whiteNoise(random), level, smoothing);
        sample = static_cast<float>(level);
    }
    return signal;
}

// A buzzing throat, never quite steady, behind a mouth that glides from each sound to the next.
Signal synthesizeVoice(const Line& layer, std::mt19937& random) {
    const Curve pitch = layer.requiredCurve("pitch");
    const double size = layer.number("size", 1);
    const double breath = layer.number("breath", 0.08);
    const double growl = layer.number("growl", 0);

    std::array<Curve, kFormants> formants;
    Curve opening;
    for (const char letter : layer.word(0)) {
        const Phone& phone = layer.choose(kPhones, std::string_view(&letter, 1));
        // One curve point per letter. A size of 2 halves the resonances, so the 800 Hz of "a"
        // comes down to 400.
        for (std::size_t f = 0; f < kFormants; ++f)
            formants[f].points.push_back(phone.formants[f] / size);
        opening.points.push_back(phone.opening);
    }

    std::vector<Filter> mouth(kFormants, Filter(Filter::Pass::Band));
    Filter chest(Filter::Pass::Low);
    chest.tune(kChestHertz / size, Filter::kFlat);
    Filter waver(Filter::Pass::Low);
    waver.tune(kWaverHertz, Filter::kFlat);

    Signal signal = silence(layer);
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Used twice, as semitones of pitch and as a change in loudness: a growl of 0.5 swings the
        // throat's level between 0.5 and 1.5.
        const double rattle = growl * std::sin(kTurn * kGrowlHertz * toSeconds(i));
        // This draw and the one for the throat happen in each frame, even when breath is 0, so
        // changing breath doesn't shift the random sequence.
        const double drift = kWaverSemitones * waver(whiteNoise(random)) * (1 + 4 * growl);
        const double step = pitch.at(i, signal.size()) * fromSemitones(drift + rattle) / kSampleRate;
        const double throat = std::lerp(saw(phase, step), whiteNoise(random), breath) * (1 + rattle);
        phase = std::fmod(phase + step, 1);

        double sample = kChestGain * chest(throat);
        for (std::size_t f = 0; f < kFormants; ++f) {
            mouth[f].tune(formants[f].at(i, signal.size()), kFormantQs[f]);
            sample += kFormantGains[f] * mouth[f](throat);
        }
        signal[i] = static_cast<float>(sample * opening.at(i, signal.size()));
    }
    return signal;
}

} // namespace bake::sound
