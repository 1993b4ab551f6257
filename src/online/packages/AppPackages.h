// The requests about the app itself: its start, its errors, the server's time and the heartbeat.
#pragma once

#include "online/packages/Package.h"

#include <cstdint>

namespace WebSocketNS {

// Raises the server's time in seconds, or nothing when the reply is too short to hold it.
struct ServerTimePackage : PackageBase {
    ServerTimePackage();
    void decodeResult(ByteView payload) override;

    Korvlib::Event<unsigned> resultEvent;
};

// Success raises the result with false; anything else raises the error event.
struct AppOpenClosePackage : PackageBase {
    AppOpenClosePackage(std::uint32_t uid, std::uint32_t openTime, std::uint32_t closeTime);
    void decodeResult(ByteView payload) override;

    Korvlib::Event<bool> resultEvent;
};

// Sends the oldest 255 reports of the error log. Any reply clears the whole log.
struct ErrorPackage : PackageBase {
    ErrorPackage();
    void decodeResult(ByteView payload) override;
};

struct AppStartPackage : PackageBase {
    AppStartPackage();
};

// Ends only with its reply or with the connection.
struct HeartTickPackage : PackageBase {
    HeartTickPackage();
    bool isTimeOut() override { return false; }
};

} // namespace WebSocketNS
