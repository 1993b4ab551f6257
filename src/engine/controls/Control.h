// A layer that takes touches from the start and is placed like a sprite, by its centre. Its opacity reaches its
// children.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// Whether a finger there is on the node as the player sees it: inside its box, with the node and all its ancestors
// visible, and not in a part that a scroll view cuts off.
bool isHit(const Node& node, Point world);

class Control : public Layer {
protected:
    Control();
};

} // namespace engine
