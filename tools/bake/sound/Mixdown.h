// Turns a recipe into sound: makes each layer, shapes and places it, and masters the mix. The same recipe always gives
// the same samples.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

#include <string>

namespace bake::sound {

// `midi` is the compiled score that the recipe's "part" layers play, if it has any.
Stereo mixDown(const Recipe& recipe, const std::string& midi);

} // namespace bake::sound
