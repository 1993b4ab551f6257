// Cut scenes, from JSON files of sprite tracks with key frames (docs/assets.md). A track whose first picture is missing
// is left out; a file that does not parse gives an empty layer that finishes at once.
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

#include <string_view>

namespace UI {

class CustomAnimationLayer : public engine::Layer {
public:
    // When the file's duration has passed.
    Korvlib::Event<bool> finishedEvent;
};

class CustomAnimation {
public:
    static CustomAnimationLayer* parseAnim(std::string_view path);
};

} // namespace UI
