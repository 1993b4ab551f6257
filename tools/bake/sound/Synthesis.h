// The layers of a recipe that are computed rather than sampled. Their level is arbitrary; the mixdown sets it.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

#include <random>

namespace bake::sound {

Signal synthesizeTone(const Line& layer);
Signal synthesizeBell(const Line& layer);
Signal synthesizeNoise(const Line& layer, std::mt19937& random);
Signal synthesizeVoice(const Line& layer, std::mt19937& random);

} // namespace bake::sound
