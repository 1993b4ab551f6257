// An iris that closes on the old scene, after which the new one shows.
#pragma once

#include "engine/scene/TransitionScene.h"

class TransitionGameScene : public engine::TransitionScene {
public:
    explicit TransitionGameScene(engine::Scene& incoming, float duration = 0.5f)
        : TransitionScene(duration, incoming) {}

    void onEnter() override;
};
