// The base of every class that listens to events. A target knows the events it is connected to and leaves them all
// when it is destroyed, so it is never called afterwards. A copy starts with no connections. UI thread only.
#pragma once

#include <vector>

namespace Korvlib {

class EventTarget;

// An event as its targets see it, whatever it carries.
class IDisconnectable {
public:
    // Removes every connection of `target`.
    virtual void disconnect(EventTarget* target) = 0;

protected:
    ~IDisconnectable() = default;
};

class EventTarget {
public:
    EventTarget() = default;
    EventTarget(const EventTarget&) noexcept {}
    EventTarget& operator=(const EventTarget&) noexcept { return *this; }
    virtual ~EventTarget();

    void disconnectTo(IDisconnectable* event) { event->disconnect(this); }
    void removeFromAllConnectedEvents();

    // The bookkeeping, which events do.
    void addConnection(IDisconnectable* event);
    void removeConnection(IDisconnectable* event);

private:
    std::vector<IDisconnectable*> m_connectedEvents;
};

} // namespace Korvlib
