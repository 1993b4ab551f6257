/*
 * Turns a placement into an armature that is positioned, optionally mirrored and already playing.
 * With RemoveWhenDone, a movement callback takes the node off its parent when the movement ends.
 */
#include "ui/animation/BaseSceneAnimation.h"

namespace UI {

using namespace engine;

BaseSceneAnimation* BaseSceneAnimation::create(const Utils::AnimationAttr& attr) {
    auto* node = attr.armatureName.empty() ? nullptr : engine::create<BaseSceneAnimation>(attr.armatureName);
    if (!node)
        return nullptr;
    node->m_attr = attr;
    node->setPosition(attr.position);
    // An index outside the range plays nothing here, unlike playAnimation(), which falls back to
    // movement 0.
    if (attr.movementIndex >= 0 && attr.movementIndex < node->animation().movementCount())
        node->animation().playByIndex(attr.movementIndex);
    if (attr.flip)
        node->setScaleX(-node->scaleX());
    node->setAnchor(attr.anchor);
    return node;
}

void BaseSceneAnimation::setLoopType(SCENCEANIMATIONLOOPTYPE type) {
    if (type == SCENCEANIMATIONLOOPTYPE::RemoveWhenDone)
        animation().setMovementCallback([this](Armature&, MovementEvent event, const auto&) { onAnimationEnd(event); });
    else
        animation().setMovementCallback({});
}

void BaseSceneAnimation::onAnimationEnd(MovementEvent event) {
    // Whatever is not a start counts as the end.
    if (event == MovementEvent::Start)
        return;
    animation().setMovementCallback({});
    animation().stop();
    removeFromParent();
}

void BaseSceneAnimation::playAnimation(int index) {
    animation().playByIndex(index < animation().movementCount() ? index : 0);
}

} // namespace UI
