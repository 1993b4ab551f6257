// A typed announcement, owned by whoever makes it:
//
//     Korvlib::Event<int> scoreChangedEvent;
//     game.scoreChangedEvent.connect(this, &Hud::scoreChangedSlot);
//     scoreChangedEvent.fire(score);
//
// Handlers run in the order of connection. Each gets its own copy of a value, and all share a reference. A connection
// ends with its target or its event. A handler may connect, disconnect or destroy anything, the event included: what
// it removes is not called again, and what it adds is first called by the next fire. A fire allocates nothing.
// UI thread only.
#pragma once

#include "korvlib/events/EventBase.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Korvlib {

template <class... Args>
class Event : public EventBase {
public:
    // A member function of `object`. It takes the event's value or, if it has no use for that, nothing.
    template <std::derived_from<EventTarget> Object, class Slot>
    Event& connect(Object* object, Slot slot) requires std::is_member_function_pointer_v<Slot> {
        return connect(object, std::bind_front(slot, object));
    }

    // Any function, on the same terms, for as long as `target` lives.
    template <class Handler>
    Event& connect(EventTarget* target, Handler handler) requires(!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::invocable<Handler&, Args...>)
            add({target, std::make_shared<Action>(std::move(handler))});
        else
            add({target, std::make_shared<Action>([call = std::move(handler)](Args...) mutable { call(); })});
        return *this;
    }

    // Passes each fire on to `chained`, for as long as `target`, which is normally its owner, lives.
    Event& connect(EventTarget* target, Event& chained) {
        return connect(target, [&chained](Args... args) { chained.fire(args...); });
    }

    void fire(Args... args) {
        if (empty())
            return;
        Walk walk(*this);
        while (const std::shared_ptr<void> handler = walk.nextHandler())
            (*static_cast<Action*>(handler.get()))(args...);
    }

    void operator()(Args... args) { fire(std::forward<Args>(args)...); }

private:
    using Action = std::function<void(Args...)>;
};

} // namespace Korvlib
