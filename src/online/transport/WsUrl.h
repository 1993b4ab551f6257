// The parts of a "ws://" or "wss://" address.
#pragma once

#include <string>
#include <string_view>

namespace WebSocketNS {

struct WsUrl {
    // Never fails: what the text lacks keeps its default, and a host that makes no sense fails to connect.
    static WsUrl parse(std::string_view url);

    bool operator==(const WsUrl&) const = default;

    std::string host;
    int port = 80;
    std::string path = "/";
    bool useSSL = false;
};

} // namespace WebSocketNS
