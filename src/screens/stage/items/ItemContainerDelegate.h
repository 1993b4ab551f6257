#pragma once

#include "ui/animation/BaseSceneAnimation.h"

namespace UI {

class ItemBuffTimerSprite;

// Whatever puts the animations and the icons of running items on screen.
class ItemContainerDelegate : public AnimationAddable {
public:
    virtual void addItemBuffSprite(ItemBuffTimerSprite* icon) = 0;

protected:
    ~ItemContainerDelegate() = default;
};

} // namespace UI
