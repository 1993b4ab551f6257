/*
 * Keeps one list of observations and calls those whose name equals the posted one, in the order
 * they were added. The list defers changes made during a post, so callbacks may add or remove
 * observers.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Singleton.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    return singleton<NotificationCenter>();
}

void NotificationCenter::addObserver(const void* observer, std::string name, Callback callback) {
    // The search also covers entries added during a post, so a repeat is dropped there too and the
    // first callback stays.
    if (!m_observations.find([&](const Observation& o) { return o.observer == observer && o.name == name; }))
        m_observations.add({observer, std::move(name), std::move(callback)});
}

void NotificationCenter::removeObserver(const void* observer, std::string_view name) {
    m_observations.removeIf([&](const Observation& o) { return o.observer == observer && o.name == name; });
}

void NotificationCenter::removeObserver(const void* observer) {
    m_observations.removeIf([&](const Observation& o) { return o.observer == observer; });
}

// Runs the callbacks before it returns; an observer that one of them adds is not called by this
// post.
void NotificationCenter::post(std::string_view name, const std::any& payload) {
    m_observations.forEach([&](const Observation& observation) {
        if (observation.name == name)
            observation.callback(payload);
    });
}

} // namespace engine
