// Carries payment results and tips from the Java side's threads to the UI thread, one message a frame. It is made at
// launch, on the UI thread, before any of those threads can reach it.
#pragma once

#include "engine/core/Updatable.h"
#include "korvlib/events/Event.h"

#include <deque>
#include <mutex>
#include <string>

namespace Controller {

enum class _globalMessageType { PaySuccess = 0, Tip = 1 };

class GlobalEventAdapter : public engine::Updatable {
public:
    static GlobalEventAdapter& getInstance();

    GlobalEventAdapter() { scheduleUpdate(); }

    // From any thread.
    void raiseEvent(_globalMessageType kind, std::string text);

    void update(float seconds) override;

    Korvlib::Event<const std::string&> paySuccessEvent;
    Korvlib::Event<const std::string&> tipEvent;

    // The diamond shop raises these itself.
    Korvlib::Event<bool> diamondLayerShownEvent;
    Korvlib::Event<bool> diamondLayerHiddenEvent;

private:
    struct GlobalMessage {
        _globalMessageType kind;
        std::string text;
    };

    std::mutex m_queueMutex;
    std::deque<GlobalMessage> m_messageQueue;
};

} // namespace Controller
