// The device's vibrator. The game reaches it through the audio manager, which holds the player's switch.
#pragma once

#include "platform/java/Methods.h"

class VibrateHelperJni {
public:
    static void vibrate(int milliseconds) { java::callStatic(java::vibrator::kVibrate, milliseconds); }
    static void cancel() { java::callStatic(java::vibrator::kCancel); }
};
