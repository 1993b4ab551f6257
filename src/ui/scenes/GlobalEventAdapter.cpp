/*
 * Hands messages from any thread to event listeners: raiseEvent() queues them under a mutex, and
 * update() takes the oldest and fires its event.
 */
#include "ui/scenes/GlobalEventAdapter.h"

#include "engine/core/Singleton.h"

namespace Controller {

GlobalEventAdapter& GlobalEventAdapter::getInstance() {
    return engine::singleton<GlobalEventAdapter>();
}

void GlobalEventAdapter::raiseEvent(_globalMessageType kind, std::string text) {
    const std::lock_guard lock(m_queueMutex);
    m_messageQueue.push_back({kind, std::move(text)});
}

void GlobalEventAdapter::update(float) {
    std::unique_lock lock(m_queueMutex);
    if (m_messageQueue.empty())
        return;
    const GlobalMessage message = std::move(m_messageQueue.front());
    m_messageQueue.pop_front();
    // Listeners run unlocked, so one may call raiseEvent() without locking this non-recursive
    // mutex twice on its thread.
    lock.unlock();

    if (message.kind == _globalMessageType::PaySuccess)
        paySuccessEvent.fire(message.text);
    else if (message.kind == _globalMessageType::Tip)
        tipEvent.fire(message.text);
}

} // namespace Controller
