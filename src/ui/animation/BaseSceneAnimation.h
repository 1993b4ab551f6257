// The armature of one placement, and the interface of the layers that take placements.
#pragma once

#include "engine/armature/Armature.h"
#include "ui/resources/AnimationConfigUtils.h"

namespace UI {

enum class SCENCEANIMATIONLOOPTYPE { Stay = 0, RemoveWhenDone = 1 };

class BaseSceneAnimation : public engine::Armature {
public:
    // Placed, and playing the placement's movement. Null when it names no armature, or one that is not loaded.
    static BaseSceneAnimation* create(const Utils::AnimationAttr& attr);

    const Utils::AnimationAttr& attr() const { return m_attr; }

    void setLoopType(SCENCEANIMATIONLOOPTYPE type);

    // The first movement, when there is none of that index.
    void playAnimation(int index);

private:
    void onAnimationEnd(engine::MovementEvent event);

    Utils::AnimationAttr m_attr;
};

class AnimationAddable {
public:
    // Gives the new node, or null.
    virtual BaseSceneAnimation* addScenceAnimation(const Utils::AnimationAttr& attr) = 0;

protected:
    ~AnimationAddable() = default;
};

} // namespace UI
