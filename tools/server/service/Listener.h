// Takes WebSocket connections and HTTP requests on one loopback port, on a thread of its own, for as long as it lives.
// It knows nothing of the game. The handlers run on that thread; the operations may be used from any.
#pragma once

#include "online/transport/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

using WebSocketNS::Bytes;
using WebSocketNS::ByteView;

// Counts the WebSocket connections, from 1.
using ConnectionId = int;

struct Page {
    std::string contentType;
    std::string body;
};

class Listener {
public:
    // A connection that sends a longer message than any frame can be is dropped.
    static constexpr std::size_t kMaxMessageSize = 2 + 65'535;

    struct Handlers {
        std::function<void(Listener& listener, ConnectionId connection, ByteView message)> onMessage;

        // Answers a GET for a path with its query. Nothing is a 404.
        std::function<std::optional<Page>(std::string_view target)> onGet;

        // Runs before a WebSocket handshake is answered, and the client waits until it returns. May be empty.
        std::function<void()> onHandshake;
    };

    // Port 0 picks a free one. Throws std::runtime_error when it cannot listen.
    Listener(std::uint16_t port, Handlers handlers);
    ~Listener();

    std::uint16_t port() const;

    // One binary message, cut into fragments when a size is given. Ignored when the connection has gone.
    void send(ConnectionId connection, ByteView message, std::size_t fragmentSize = 0);

    // Closes the connection once what was sent before has been written.
    void hangUp(ConnectionId connection);

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

} // namespace server
