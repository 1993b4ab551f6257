/*
 * Tests whether a point hits a node as it is shown, and gives controls their starting settings.
 */
#include "engine/controls/Control.h"

#include "engine/controls/ScrollView.h"

namespace engine {

bool isHit(const Node& node, Point world) {
    if (!node.isVisibleInTree() || !node.containsWorldPoint(world))
        return false;
    // Goes up to the root, because scroll views can be nested and each clips what is inside it.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(ancestor);
        if (view && view->isClipping() && !view->containsWorldPoint(world))
            return false;
    }
    return true;
}

Control::Control() {
    setIgnoreAnchor(false);
    Node::setContentSize({});
    setCascadeOpacity(true);
    setTouchEnabled(true);
}

} // namespace engine
