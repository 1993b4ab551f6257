// What the round chooser hands, by way of the story and the loading scene, to the game scene.
#pragma once

#include "data/ItemTypes.h"
#include "data/StageInfo.h"

#include <vector>

namespace Data {

struct GameStartData {
    StageInfo stage;
    std::vector<_item_id> items; // chosen for the game; no screen offers that choice
};

} // namespace Data
