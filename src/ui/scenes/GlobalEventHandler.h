// What the app does with the adapter's messages, whichever scene is showing. Each is shown as a tip; a payment also
// marks the player as a purchaser, and logs in again to collect what was bought.
#pragma once

#include "korvlib/events/EventTarget.h"

#include <string>

namespace Controller {

class GlobalEventHandler : public Korvlib::EventTarget {
public:
    static GlobalEventHandler& getInstance();

    // Once, at launch.
    void init();

private:
    static void paySuccessSlot(const std::string& text);
    static void showTips(const std::string& text);
};

} // namespace Controller
