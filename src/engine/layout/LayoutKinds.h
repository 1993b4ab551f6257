// What the elements and attributes of a layout mean for a node. Both functions throw LayoutError.
#pragma once

#include "engine/layout/LayoutAttributes.h"

#include <string_view>

namespace engine {

class Node;

struct NodeRequest {
    LayoutAttributes& attributes;
    Node* ofClass; // The object of the class that the element names; null when the kind's plain node will do.
    Size parentSize;
};

// Gives the node, with the attributes of its kind applied.
Node& setUpKind(std::string_view kind, const NodeRequest& request);

// What a player taps (Tappable): a button, a menu's item, or a tappable node of the game's own.
bool isTapped(const Node& node);

void applyCommonAttributes(Node& node, LayoutAttributes& attributes, Size parentSize);

} // namespace engine
