// The muck that creeps clockwise round the screen during a boss fight: two strips along each edge, which take turns.
#pragma once

#include "engine/scene/Layer.h"

namespace UI {

class BossShitsLayer : public engine::Layer {
public:
    // Never null: throws MissingAsset when a picture is missing.
    static BossShitsLayer* create();
    bool init();

    void doEntrance();
    void doMarches();

    void onEnter() override;
    void onExit() override;
    void update(float /*seconds*/) override { doShitsMove(); }

private:
    void doShitsMove();
};

} // namespace UI
