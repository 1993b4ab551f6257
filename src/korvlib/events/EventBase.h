// What Event and EventWithReturn share: the list of connections, kept in step with the targets' own lists, and a way
// to walk it that no handler can upset.
#pragma once

#include "korvlib/events/EventTarget.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Korvlib {

class EventBase : public EventTarget, public IDisconnectable {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() override;

    void disconnect(EventTarget* target) final;
    void disconnectAll();

    bool empty() const { return m_connections.empty(); }

protected:
    struct Connection {
        EventTarget* target = nullptr;
        std::shared_ptr<void> handler; // Shared with a running call, which it has to outlast.
    };

    // One pass over the connections that exist when it begins. It skips those that are removed on the way, and ends
    // early when the event is destroyed.
    class Walk {
    public:
        explicit Walk(EventBase& event);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

        // Null at the end.
        std::shared_ptr<void> nextHandler();

    private:
        friend class EventBase;

        EventBase* m_event;
        Walk* m_outer;
        std::size_t m_next = 0;
        std::size_t m_end;
    };

    // A connection without a target is reported and dropped.
    void add(Connection connection);

    const std::vector<Connection>& connections() const { return m_connections; }

private:
    std::vector<Connection> m_connections;
    Walk* m_innermostWalk = nullptr;
};

} // namespace Korvlib
