#pragma once

#include "engine/scene/Layer.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

// Fills the screen with a colour, and while it runs keeps every touch from whatever comes after its priority.
class TouchBlocker : public engine::ColorLayer {
public:
    explicit TouchBlocker(int priority, engine::Color color = engine::kTransparent) : ColorLayer(color) {
        setTouchPriority(priority);
        setTouchEnabled(true);
    }

    bool onTouchBegan(engine::Touch&) override { return true; }
};

// Over a scene that is being left.
class SceneMaskLayer : public TouchBlocker {
public:
    SceneMaskLayer() : TouchBlocker(kSceneMaskPriority) {}
};

// Behind a pop-up.
class PopUpMaskLayer : public TouchBlocker {
public:
    static constexpr std::uint8_t kOpacity = 128;

    PopUpMaskLayer() : TouchBlocker(kPopUpMaskPriority, engine::kBlack.withAlpha(kOpacity)) {}
};

} // namespace UI
