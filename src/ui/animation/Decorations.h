// Small views that animate themselves.
#pragma once

#include "engine/armature/Armature.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"

namespace UI {

// Plays what the caller asks once, announces the end, and removes itself.
class RemoveSelfArmatrue : public engine::Armature {
public:
    // Null when there is no such armature.
    static RemoveSelfArmatrue* create(std::string_view name);

    bool init(std::string_view name) override;

    Korvlib::Event<RemoveSelfArmatrue*> finishedEvent;
};

// Each of these two picks a pace of its own when its layout has loaded.
class RotatingSprite : public engine::Sprite, public engine::LayoutListener {
public:
    void onNodeLoaded(engine::Node* node) override;
};

class FlashLightSprite : public engine::Sprite, public engine::LayoutListener {
public:
    void onNodeLoaded(engine::Node* node) override;
};

// Four customers in a row who hop in turn.
class CustomerLoadingAnimation : public engine::Node {
public:
    CustomerLoadingAnimation();
};

// The word for "loading", and dots that appear one after another.
class LoadingPointAnimation : public engine::Node {
public:
    LoadingPointAnimation();
};

} // namespace UI
