// Announcements by exact name, for senders and observers that do not know each other. There is a shared centre, and
// anyone may own a private one. An observer is any address, and removes itself before it dies; observers may come and
// go during a post. UI thread only.
#pragma once

#include "engine/core/SafeList.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class NotificationCenter {
public:
    using Callback = std::function<void(const std::any& payload)>;

    static NotificationCenter& shared();

    // An observer that already observes `name` is not added again.
    void addObserver(const void* observer, std::string name, Callback callback);
    void removeObserver(const void* observer, std::string_view name);
    void removeObserver(const void* observer);

    void post(std::string_view name, const std::any& payload = {});

private:
    struct Observation {
        const void* observer;
        std::string name;
        Callback callback;
    };

    SafeList<Observation> m_observations;
};

} // namespace engine
