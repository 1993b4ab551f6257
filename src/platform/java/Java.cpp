/*
 * Holds the connected side behind a mutex and copies the pointer out, so a call runs without the
 * lock and its side lives until it returns.
 */
#include "platform/java/Java.h"

#include "engine/core/Singleton.h"

#include <mutex>

namespace java {

namespace {

struct Connection {
    std::mutex mutex;
    std::shared_ptr<Side> side;
};

std::shared_ptr<Side> connectedSide() {
    Connection& connection = engine::singleton<Connection>();
    const std::lock_guard lock(connection.mutex);
    return connection.side;
}

} // namespace

void connect(std::shared_ptr<Side> side) {
    Connection& connection = engine::singleton<Connection>();
    const std::lock_guard lock(connection.mutex);
    // The old side ends up in the parameter, which is destroyed after the lock is released.
    connection.side.swap(side);
}

Value detail::call(const Method& method, const Object* target, Arguments arguments) {
    const std::shared_ptr<Side> side = connectedSide();
    return side ? side->call(method, target, arguments) : Value{};
}

} // namespace java
