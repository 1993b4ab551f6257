#pragma once

#include "engine/controls/ControlEvent.h"
#include "platform/audio/AudioManager.h"

namespace UI {

// A handler for a button's `on-down-up`: it clicks when pressed, and calls the method when released.
template <class Target>
engine::ControlHandler withClickSound(Target* target, void (Target::*method)()) {
    return [target, method](engine::Node*, engine::ControlEvent event) {
        if (event == engine::ControlEvent::TouchDown)
            Utils::AudioManager::sharedAudioManager().playButtonClickedSfx();
        else
            (target->*method)();
    };
}

} // namespace UI
