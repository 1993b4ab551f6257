// One channel of sound at the game's sample rate, and what can be done to it.
#pragma once

#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace bake::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

using Signal = std::vector<float>;

struct Stereo {
    Signal left;
    Signal right;
};

std::size_t toFrames(double seconds);
double toSeconds(std::size_t frames);
double fromDecibels(double decibels);
double fromSemitones(double semitones);

// From 0 to 1. The standard distributions differ between libraries, and a bake must not.
double uniform(std::mt19937& random);

// Values spread evenly over the length of a signal, joined by straight lines.
struct Curve {
    std::vector<double> points;

    double at(std::size_t frame, std::size_t frames) const;
};

// A two-pole filter whose frequency may move from one sample to the next.
class Filter {
public:
    enum class Pass { Low, Band, High };

    static constexpr double kFlat = 0.707; // The sharpest Q without a peak.

    explicit Filter(Pass pass) : m_pass(pass) {}

    void tune(double hertz, double q);
    double operator()(double sample);

private:
    Pass m_pass;
    double m_gain = 0;
    double m_damping = 0;
    double m_band = 0;
    double m_low = 0;
};

void filter(Signal& signal, Filter::Pass pass, const Curve& hertz, double q = Filter::kFlat);

// At a position between two samples.
float interpolate(const Signal& signal, double position);

// Equal in power, so that a fade-out laid over a fade-in is steady.
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);

void amplify(Signal& signal, double gain);
// Lengthens `target` as needed.
void mixInto(Signal& target, const Signal& source, std::size_t start, double gain);

double peak(const Signal& signal);
// The RMS of the loudest fifth of a second, weighted roughly as the ear weighs it.
double loudness(const Signal& signal);
// The frames up to the last one that can be heard beside the signal's peak.
std::size_t audibleFrames(const Signal& signal);

// Adds a room that dies away in `seconds`, `wet` times as loud as the sound itself.
void addReverb(Stereo& sound, double wet, double seconds);

} // namespace bake::sound
