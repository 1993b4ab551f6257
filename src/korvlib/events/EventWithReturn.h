// A chain of functions that a value is passed through, in the order of connection: how buffs and pets change the
// numbers of a game. A call uses the chain as it stood when the call began, less the functions whose targets are
// destroyed on the way. UI thread only.
#pragma once

#include "korvlib/events/EventBase.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <vector>

namespace Korvlib {

template <class T>
class EventWithReturn : public EventBase {
public:
    template <std::derived_from<EventTarget> Object, std::invocable<Object*, T> Slot>
    EventWithReturn& connect(Object* object, Slot slot) {
        add({object, std::make_shared<Func>(std::bind_front(slot, object))});
        return *this;
    }

    T fire(T value) const {
        if (empty())
            return value;
        Snapshot snapshot(connections());
        for (const Connection& connection : snapshot.connections()) {
            if (connection.target)
                value = (*static_cast<Func*>(connection.handler.get()))(value);
        }
        return value;
    }

    T operator()(T value) const { return fire(value); }

private:
    using Func = std::function<T(T)>;

    // A copy of the chain, on the stack unless it is unusually long. It poses as an event to hear of targets that die.
    class Snapshot final : IDisconnectable {
    public:
        explicit Snapshot(std::span<const Connection> chain) : m_chain(chain.begin(), chain.end(), &m_memory) {
            for (const Connection& connection : m_chain)
                connection.target->addConnection(this);
        }

        ~Snapshot() {
            for (const Connection& connection : m_chain) {
                if (connection.target)
                    connection.target->removeConnection(this);
            }
        }

        std::span<const Connection> connections() const { return m_chain; }

    private:
        static constexpr std::size_t kUsualLength = 16;

        void disconnect(EventTarget* target) override {
            for (Connection& connection : m_chain) {
                if (connection.target == target)
                    connection.target = nullptr;
            }
        }

        alignas(Connection) std::array<std::byte, kUsualLength * sizeof(Connection)> m_buffer;
        std::pmr::monotonic_buffer_resource m_memory{m_buffer.data(), m_buffer.size()};
        std::pmr::vector<Connection> m_chain;
    };
};

} // namespace Korvlib
