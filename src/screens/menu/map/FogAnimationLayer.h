// Banks of steam that drift up the screen without end. It needs only to be added.
#pragma once

#include "engine/scene/Layer.h"

namespace UI {

class FogAnimationLayer : public engine::Layer {
public:
    FogAnimationLayer();

private:
    void addFog(const char* file, float seconds, float delay);
};

} // namespace UI
