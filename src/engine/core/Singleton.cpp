#include "engine/core/Singleton.h"

#include <vector>

namespace engine {

namespace {

using Destroy = void (*)();

std::vector<Destroy>& destroyers() {
    static std::vector<Destroy> list;
    return list;
}

Destroy takeNewest() {
    const std::lock_guard lock(detail::singletonMutex());
    if (destroyers().empty())
        return nullptr;
    const Destroy newest = destroyers().back();
    destroyers().pop_back();
    return newest;
}

} // namespace

std::recursive_mutex& detail::singletonMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::addSingleton(Destroy destroy) {
    destroyers().push_back(destroy);
}

// The lock is not held while one is destroyed: it may be joining a thread that asks for another.
void destroySingletons() {
    while (const Destroy destroy = takeNewest())
        destroy();
}

} // namespace engine
