/*
 * Keeps a target's list of events in step with the events' own lists.
 */
#include "korvlib/events/EventTarget.h"

#include <algorithm>

namespace Korvlib {

EventTarget::~EventTarget() {
    removeFromAllConnectedEvents();
}

void EventTarget::removeFromAllConnectedEvents() {
    while (!m_connectedEvents.empty()) {
        IDisconnectable* event = m_connectedEvents.back();
        // Taken off first, so the loop ends even if disconnect() never calls removeConnection();
        // when it does, nothing is left to erase.
        m_connectedEvents.pop_back();
        event->disconnect(this);
    }
}

void EventTarget::addConnection(IDisconnectable* event) {
    if (std::ranges::find(m_connectedEvents, event) == m_connectedEvents.end())
        m_connectedEvents.push_back(event);
}

void EventTarget::removeConnection(IDisconnectable* event) {
    std::erase(m_connectedEvents, event);
}

} // namespace Korvlib
