#include "korvlib/events/EventBase.h"

#include <cstdio>
#include <utility>

namespace Korvlib {

namespace {

// This file, as the report of a bad connection names it: within the project, not where it was built.
constexpr const char* kThisFile = "korvlib/events/EventBase.cpp";

} // namespace

EventBase::~EventBase() {
    disconnectAll();
    for (Walk* walk = m_innermostWalk; walk; walk = walk->m_outer)
        walk->m_event = nullptr;
}

void EventBase::add(Connection connection) {
    if (!connection.target) {
        std::printf("%s(%d)-%s: %s\n", kThisFile, __LINE__, "connect", "target is not a sub class of EventTarget");
        return;
    }
    connection.target->addConnection(this);
    m_connections.push_back(std::move(connection));
}

// Here and below the handlers die last, with the books in order: what one has captured may come back to this event.
void EventBase::disconnect(EventTarget* target) {
    std::vector<Connection> removed;
    for (std::size_t index = m_connections.size(); index-- > 0;) {
        if (m_connections[index].target != target)
            continue;
        target->removeConnection(this);
        removed.push_back(std::move(m_connections[index]));
        m_connections.erase(m_connections.begin() + static_cast<std::ptrdiff_t>(index));
        for (Walk* walk = m_innermostWalk; walk; walk = walk->m_outer) {
            if (index < walk->m_next)
                --walk->m_next;
            if (index < walk->m_end)
                --walk->m_end;
        }
    }
}

void EventBase::disconnectAll() {
    const std::vector<Connection> removed = std::exchange(m_connections, {});
    for (const Connection& connection : removed)
        connection.target->removeConnection(this);
    for (Walk* walk = m_innermostWalk; walk; walk = walk->m_outer)
        walk->m_next = walk->m_end = 0;
}

EventBase::Walk::Walk(EventBase& event)
    : m_event(&event), m_outer(std::exchange(event.m_innermostWalk, this)), m_end(event.m_connections.size()) {}

EventBase::Walk::~Walk() {
    if (m_event)
        m_event->m_innermostWalk = m_outer;
}

std::shared_ptr<void> EventBase::Walk::nextHandler() {
    return m_next < m_end ? m_event->m_connections[m_next++].handler : nullptr;
}

} // namespace Korvlib
