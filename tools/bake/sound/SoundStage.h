// Bakes each recipe of assets/sound/, with its score from assets/music/ if it has one, into "Sound/NAME.mp3".
#pragma once

#include "bake/core/Plan.h"

namespace bake {

void planSound(Plan& plan);

} // namespace bake
