// Whatever puts the animations and the icons of running items on screen: the game scene, which hands the icons to
// the HUD. The item animation centre holds it by reference and never owns it.
#pragma once

#include "ui/animation/BaseSceneAnimation.h"

namespace UI {

class ItemBuffTimerSprite;

class ItemContainerDelegate : public AnimationAddable {
public:
    virtual void addItemBuffSprite(ItemBuffTimerSprite* icon) = 0;

protected:
    ~ItemContainerDelegate() = default;
};

} // namespace UI
