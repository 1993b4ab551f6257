/*
 * The signal processing beneath the synthesis and the mixdown: unit conversions, curves,
 * filtering, resampling, fades, mixing, loudness and reverb. Functions that shape a signal change
 * it in place, and those that measure one leave it as it was. filter() and mixInto() are the
 * shared building blocks, used by the loudness measurement and the reverb alike. Times are given
 * in seconds and turned into frames by toFrames() at the last moment.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::sound {

namespace {

constexpr double kHighestFilterHertz = 18000;
constexpr double kLoudnessSeconds = 0.2;
constexpr double kRumbleHertz = 110;
constexpr double kPresenceHertz = 1500;
constexpr double kPresenceBoost = 0.5;
constexpr double kInaudibleDecibels = -54;

// Primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> kEchoFrames{1087, 1201, 1303, 1429, 1523, 1657, 1777, 1913};
constexpr std::array<std::size_t, 3> kDiffuserFrames{241, 373, 541};
constexpr std::size_t kRightEarFrames = 29;
constexpr double kRoomHertz = 4500;
constexpr double kDiedAwayDecibels = -60;
constexpr float kDiffusion = 0.6f;

float fadeGain(std::size_t frame, std::size_t frames) {
    // A quarter of a sine: 0 at the first frame, about 0.71 halfway, and just short of 1 at the
    // last.
    return static_cast<float>(std::sin(kTurn / 4 * static_cast<double>(frame) / static_cast<double>(frames)));
}

Signal reverberation(Signal dry, double seconds, std::size_t spread) {
    filter(dry, Filter::Pass::Low, {{kRoomHertz}});
    filter(dry, Filter::Pass::High, {{2 * kRumbleHertz}});
    // Lengthened before the echoes run, so that they have room to die away after the sound has
    // ended.
    dry.resize(dry.size() + toFrames(seconds));

    Signal wet;
    for (const std::size_t frames : kEchoFrames) {
        const std::size_t delay = frames + spread;
        // Each pass through the loop loses its share of 60 decibels, so long and short echoes die
        // away together. For a delay of 0.03 and a room of 0.9 seconds that is 2 decibels a pass,
        // a factor of about 0.79.
        const double feedback = fromDecibels(kDiedAwayDecibels * toSeconds(delay) / seconds);
        Signal echo = dry;
        // Must run forwards: echo[i - delay] already contains the earlier echoes, and that makes
        // them repeat.
        for (std::size_t i = delay; i < echo.size(); ++i)
            echo[i] += static_cast<float>(feedback) * echo[i - delay];
        // Repeats with this feedback add up to 1 / (1 - feedback²) times the energy. The root
        // cancels that and shares the total among the eight echoes, so a longer room does not
        // become louder.
        mixInto(wet, echo, delay, std::sqrt((1 - feedback * feedback) / kEchoFrames.size()));
    }
    for (const std::size_t frames : kDiffuserFrames) {
        const std::size_t delay = frames + spread;
        // An all-pass stage, which smears the echoes in time without colouring them. It needs the
        // old input beside the new output, hence the copy. The first frames can stay as they are,
        // because the shortest echo starts later than the longest of these delays.
        const Signal input = wet;
        for (std::size_t i = delay; i < wet.size(); ++i)
            wet[i] = input[i - delay] + kDiffusion * (wet[i - delay] - input[i]);
    }
    return wet;
}

} // namespace

std::size_t toFrames(double seconds) {
    // Negative times count as 0, since a frame count has no sign.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

double uniform(std::mt19937& random) {
    // Both 0 and 1 can occur. The sequence of mt19937 is fixed by the standard while that of the
    // library's distributions is not, so the division is done here.
    return static_cast<double>(random()) / static_cast<double>(std::mt19937::max());
}

double Curve::at(std::size_t frame, std::size_t frames) const {
    if (points.size() == 1 || frame >= frames)
        return points.back();
    // The points are spread evenly, the last one falling at the very end. The points 0, 10, 0 over
    // 100 frames give position 0.5 at frame 25, and so 5. As frame is below frames, index + 1 is
    // still a valid point. The curve must not be empty.
    const double position = static_cast<double>(frame * (points.size() - 1)) / static_cast<double>(frames);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(points[index], points[index + 1], position - static_cast<double>(index));
}

void Filter::tune(double hertz, double q) {
    // The tangent grows without bound towards half the sample rate, so the cutoff is capped. The
    // filter's state is left alone, which allows retuning in the middle of a signal.
    m_gain = std::tan(kTurn / 2 * std::min(hertz, kHighestFilterHertz) / kSampleRate);
    m_damping = 1 / q;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
double Filter::operator()(double sample) {
    // The new high output depends on the band and low outputs that it feeds; this is that equation
    // solved, so no delay is needed in the loop.
    const double high = (sample - (m_damping + m_gain) * m_band - m_low) / (1 + m_gain * (m_damping + m_gain));
    const double band = m_band + m_gain * high;
    const double low = m_low + m_gain * band;
    m_band = band + m_gain * high;
    m_low = low + m_gain * band;
    // Multiplying by the damping keeps the band's centre at a gain of 1 whatever q is.
    return m_pass == Pass::Low ? low : m_pass == Pass::High ? high : band * m_damping;
}

void filter(Signal& signal, Filter::Pass pass, const Curve& hertz, double q) {
    constexpr double kAboveDenormals = 1e-18; // Arithmetic on what a filter decays to in silence is very slow.
    Filter stage(pass);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A constant cutoff is tuned once, which saves a tangent for each sample.
        if (i == 0 || hertz.points.size() > 1)
            stage.tune(hertz.at(i, signal.size()), q);
        signal[i] = static_cast<float>(stage(signal[i] + kAboveDenormals));
    }
}

float interpolate(const Signal& signal, double position) {
    const auto index = static_cast<std::size_t>(position);
    const auto sample = [&](std::size_t i) { return i < signal.size() ? signal[i] : 0.0f; };
    // At position 0, index - 1 wraps round to the largest value and reads as silence like
    // everything past the end.
    const float a = sample(index - 1), b = sample(index), c = sample(index + 1), d = sample(index + 2);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    // A cubic through four neighbours that meets b at t = 0 and c at t = 1, so whole positions
    // return the samples unchanged.
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void fadeIn(Signal& signal, double seconds) {
    const std::size_t frames = std::min(toFrames(seconds), signal.size());
    for (std::size_t i = 0; i < frames; ++i)
        signal[i] *= fadeGain(i, frames);
}

void fadeOut(Signal& signal, double seconds) {
    const std::size_t frames = std::min(toFrames(seconds), signal.size());
    // Runs backwards from the end, so the very last sample becomes 0.
    for (std::size_t i = 0; i < frames; ++i)
        signal[signal.size() - 1 - i] *= fadeGain(i, frames);
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal)
        sample *= static_cast<float>(gain);
}

void mixInto(Signal& target, const Signal& source, std::size_t start, double gain) {
    // The target grows when the source reaches past its end and never shrinks, so an empty signal
    // can serve as the start of a mix.
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * static_cast<float>(gain);
}

double peak(const Signal& signal) {
    float highest = 0;
    for (const float sample : signal)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

double loudness(const Signal& signal) {
    Signal heard = signal;
    // A rough model of hearing: lows count for less, and what lies above 1500 Hz is added once
    // more at half strength.
    filter(heard, Filter::Pass::High, {{kRumbleHertz}});
    Signal presence = heard;
    filter(presence, Filter::Pass::High, {{kPresenceHertz}});
    mixInto(heard, presence, 0, kPresenceBoost);

    const std::size_t window = toFrames(kLoudnessSeconds);
    const auto power = [&](std::size_t i) { return static_cast<double>(heard[i]) * heard[i]; };
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum: the new sample enters as the one that has left the window is taken off.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        highest = std::max(highest, energy);
    }
    // The loudest 0.2 seconds decide, so silence around a sound does not matter. Shorter sounds
    // are still divided by the full window: a steady one of 0.05 seconds measures half of what it
    // would if it lasted.
    return std::sqrt(highest / static_cast<double>(window));
}

std::size_t audibleFrames(const Signal& signal) {
    const double floor = peak(signal) * fromDecibels(kInaudibleDecibels);
    std::size_t frames = signal.size();
    // The floor is about 1/500 of the peak. Comparing with <= brings a wholly silent signal, whose
    // floor is 0, down to no frames.
    while (frames > 0 && std::abs(signal[frames - 1]) <= floor)
        --frames;
    return frames;
}

void addReverb(Stereo& sound, double wet, double seconds) {
    // Taken before either side is changed, so that the left reverb does not feed the right. The
    // halved wet makes up for summing two sides.
    Signal middle = sound.left;
    mixInto(middle, sound.right, 0, 1);
    mixInto(sound.left, reverberation(middle, seconds, 0), 0, wet / 2);
    // The longer delays make the two ears differ, which gives width. They also leave the right
    // side slightly longer than the left, so a caller that needs equal sides must resize them, as
    // master() does.
    mixInto(sound.right, reverberation(middle, seconds, kRightEarFrames), 0, wet / 2);
}

} // namespace bake::sound
