// Process-wide objects, without start-up statics. singleton<T>() makes its T on first use, from any thread;
// destroySingletons() ends them all, newest first, so that a host shuts down cleanly and a test starts afresh.
// A singleton that is asked for again while the others are being destroyed is simply made, and ended, once more.
#pragma once

#include <atomic>
#include <mutex>

namespace engine {

namespace detail {

std::recursive_mutex& singletonMutex();
void addSingleton(void (*destroy)());

template <class T>
inline std::atomic<T*> instance = nullptr;

} // namespace detail

template <class T>
T& singleton() {
    if (T* existing = detail::instance<T>.load(std::memory_order_acquire))
        return *existing;

    const std::lock_guard lock(detail::singletonMutex());
    if (!detail::instance<T>) {
        detail::instance<T> = new T();
        detail::addSingleton([] {
            delete detail::instance<T>.load();
            detail::instance<T> = nullptr;
        });
    }
    return *detail::instance<T>;
}

// Null until singleton<T>() has been called. For destructors, which have no wish to create what they leave.
template <class T>
T* existingSingleton() {
    return detail::instance<T>.load(std::memory_order_acquire);
}

// Called on the UI thread, and never from inside a singleton.
void destroySingletons();

} // namespace engine
