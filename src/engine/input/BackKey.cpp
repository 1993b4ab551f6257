/*
 * Hands a press of the back key to the registered delegates in turn. The list holds plain
 * pointers, so a delegate's destructor takes it out.
 */
#include "engine/input/BackKey.h"

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

namespace engine {

BackKeyDelegate::~BackKeyDelegate() {
    if (auto* dispatcher = existingSingleton<BackKeyDispatcher>())
        dispatcher->remove(*this);
}

BackKeyDispatcher& BackKeyDispatcher::shared() {
    return singleton<BackKeyDispatcher>();
}

void BackKeyDispatcher::add(BackKeyDelegate& delegate) {
    // A second registration changes nothing: the delegate keeps its place and hears each press
    // once.
    if (!m_delegates.find([&](const BackKeyDelegate* other) { return other == &delegate; }))
        m_delegates.add(&delegate);
}

void BackKeyDispatcher::remove(const BackKeyDelegate& delegate) {
    m_delegates.removeIf([&](const BackKeyDelegate* other) { return other == &delegate; });
}

void BackKeyDispatcher::press() {
    m_delegates.forEach([](BackKeyDelegate* delegate) {
        // The delegate may drop the last reference to itself in its callback.
        const auto guard = keepAlive(delegate);
        delegate->onBackKey();
    });
}

} // namespace engine
