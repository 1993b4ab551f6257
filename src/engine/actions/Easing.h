// Curves from 0 to 1 over a time from 0 to 1, for actions and for the keys of armatures.
#pragma once

namespace engine::easing {

float sineIn(float t);
float sineInOut(float t);
float exponentialIn(float t);
float backOut(float t);
float elasticOut(float t, float period = 0.3f);
float bounceOut(float t);

} // namespace engine::easing
