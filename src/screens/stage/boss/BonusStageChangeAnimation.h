// The looping picture in the middle of the screen while one stage gives way to another.
#pragma once

#include "engine/scene/Layer.h"

namespace UI {

class BonusStageChangeAnimation : public engine::Layer {
public:
    static BonusStageChangeAnimation* create();

    BonusStageChangeAnimation();
    ~BonusStageChangeAnimation() override;
};

} // namespace UI
