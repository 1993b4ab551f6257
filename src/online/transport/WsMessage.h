// What the UI thread and the network thread of a connection share.
#pragma once

#include "online/transport/Bytes.h"

namespace WebSocketNS {

// What a connection asks for when it is given no sub-protocols.
inline constexpr char kDefaultSubProtocol[] = "default-protocol";

// Only ever moves forward, and stays at whichever of the last two it reaches.
enum class ReadyState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

// One whole WebSocket message.
struct WsData {
    Bytes bytes;
    bool isBinary = true;
};

// From the network thread to the UI thread.
struct WsMessage {
    enum class Type { Opened, Received, Failed, Closed };

    Type type;
    WsData data;
};

} // namespace WebSocketNS
