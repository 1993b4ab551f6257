/*
 * Holds the one connected kit behind a mutex, so it can be replaced while other threads report.
 */
#include "platform/analytics/Kit.h"

#include "engine/core/Singleton.h"

#include <mutex>

namespace analytics {

namespace {

struct Connection {
    std::mutex mutex;
    std::shared_ptr<Kit> kit;
};

} // namespace

void connect(std::shared_ptr<Kit> kit) {
    Connection& connection = engine::singleton<Connection>();
    const std::lock_guard lock(connection.mutex);
    // The old kit leaves in the parameter, so its release happens after the unlock.
    connection.kit.swap(kit);
}

std::shared_ptr<Kit> connectedKit() {
    Connection& connection = engine::singleton<Connection>();
    const std::lock_guard lock(connection.mutex);
    // The copy keeps the kit alive for a caller even if another is connected meanwhile.
    return connection.kit;
}

} // namespace analytics
