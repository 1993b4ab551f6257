// The local server: the game's protocol and the banners on one loopback port, served on a thread of its own for as long
// as the object lives. A message that is no frame is dropped, and its connection goes on.
#pragma once

#include "online/protocol/Frame.h"
#include "server/service/GameService.h"
#include "server/service/Listener.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace server {

class Server {
public:
    struct Options {
        std::uint16_t port = 0; // 0 picks a free one.
        std::filesystem::path dataFolder;
        std::uint16_t frameMask = 0;

        // Sees each request first, on the server's thread. When it answers true, the server leaves the request to it.
        std::function<bool(ConnectionId connection, const WebSocketNS::Frame& request)> intercept;

        // See Listener::Handlers.
        std::function<void()> onHandshake;
    };

    // Throws std::runtime_error when the port or the data folder cannot be used.
    explicit Server(Options options);

    Listener& listener() { return m_listener; }

private:
    void onMessage(Listener& listener, ConnectionId connection, ByteView message);

    Options m_options;
    GameService m_service;
    Listener m_listener;
};

} // namespace server
