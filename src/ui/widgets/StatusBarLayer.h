#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

namespace UI {

// This edition has no status bar: the layer shows nothing, and ignores what it is told.
class StatusBarLayer : public engine::Layer {
public:
    void updateUI(int, int, int) {}
    void updateTime(std::int32_t) {}
};

} // namespace UI
