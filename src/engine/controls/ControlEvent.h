// What a button or a menu item tells its handlers. The values are bits, so a handler can ask for several.
#pragma once

#include <functional>
#include <type_traits>

namespace engine {

class Node;

enum class ControlEvent { TouchDown = 1, TouchUpInside = 32 };

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool includes(ControlEvent mask, ControlEvent event) {
    return (static_cast<int>(mask) & static_cast<int>(event)) != 0;
}

using ControlHandler = std::function<void(Node* sender, ControlEvent event)>;

// Calls a member function that takes (Node* sender, ControlEvent), (Node* sender), (ControlEvent) or nothing. The
// target is not kept alive: it is the control itself, or something that outlives it.
template <class Target, class Method>
ControlHandler makeHandler(Target* target, Method method) {
    return [target, method]([[maybe_unused]] Node* sender, [[maybe_unused]] ControlEvent event) {
        if constexpr (std::is_invocable_v<Method, Target*, Node*, ControlEvent>)
            (target->*method)(sender, event);
        else if constexpr (std::is_invocable_v<Method, Target*, Node*>)
            (target->*method)(sender);
        else if constexpr (std::is_invocable_v<Method, Target*, ControlEvent>)
            (target->*method)(event);
        else
            (target->*method)();
    };
}

} // namespace engine
