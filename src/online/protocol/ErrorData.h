// Why a request to the game server failed.
#pragma once

#include <string>

namespace WebSocketNS {

enum class _ErrorCode { None = 0, TimeOut = 1, Refused = 2 };

struct ErrorData {
    // The server stayed silent, or the connection was lost or never made.
    static ErrorData timeOut();

    static ErrorData refused() { return {_ErrorCode::Refused, {}}; }

    _ErrorCode code = _ErrorCode::None;
    std::string message; // For the player.
};

} // namespace WebSocketNS
