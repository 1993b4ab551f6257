#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

using std::numbers::pi_v;

float sineIn(float t) {
    return 1 - std::cos(t * pi_v<float> / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * pi_v<float>)) / 2;
}

float exponentialIn(float t) {
    return std::exp2(10 * (t - 1));
}

float backOut(float t) {
    constexpr float kOvershoot = 1.70158f; // Ten per cent.
    const float left = 1 - t;
    return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
}

float elasticOut(float t, float period) {
    return 1 - exponentialIn(1 - t) * std::cos(t * 2 * pi_v<float> / period);
}

// A fall and three bounces, each half as long and a quarter as high as the one before.
float bounceOut(float t) {
    constexpr float kFalls = 2.75f;
    float time = t * kFalls;
    float halfLength = 1;
    while (time > halfLength && halfLength > 0.125f) {
        time -= halfLength * 1.5f;
        halfLength /= 2;
    }
    return 1 - halfLength * halfLength + time * time;
}

} // namespace engine::easing
