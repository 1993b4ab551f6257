// The one object that talks to the game server. It numbers each package, holds it until the reply with that number
// comes, and fails it when the connection goes or the server stays silent for about 100 s. The first send opens the
// connection, as does the first after it was lost; nothing reconnects by itself. Without a server in the settings, a
// request fails within a few frames. UI thread only.
#pragma once

#include "engine/core/Object.h"
#include "korvlib/events/EventTarget.h"
#include "korvlib/time/Timers.h"
#include "online/protocol/PackageBase.h"
#include "online/transport/WebSocket.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace WebSocketNS {

class Brenova_WebSocket : public WebSocket::Delegate, public Korvlib::EventTarget {
public:
    static Brenova_WebSocket& getInstance();

    Brenova_WebSocket();

    // Pending packages are finished without an error: at shutdown there is no one left to tell. So is a package that
    // one of their listeners sends meanwhile.
    ~Brenova_WebSocket() override;

    void send(const engine::Ref<PackageBase>& package);

    // Fails whatever is pending, at once.
    void disconnect();

    bool isConnect() const;
    std::size_t getPendingCount() const { return m_protocolMap.size(); }

private:
    void onOpen(WebSocket& socket) override;
    void onMessage(WebSocket& socket, const WebSocket::Data& data) override;
    void onClose(WebSocket& socket) override;
    void onError(WebSocket& socket, WebSocket::ErrorCode code) override;
    void onHeartTickSlot();

    void connect();
    void sendDatas();
    void sendBinary(const SendData& data);
    std::uint8_t getDataId();
    engine::Ref<PackageBase> popPackage(std::uint8_t dataId);
    void fail(PackageBase& package) const;

    Utils::IntervalTimer m_heartTimer;
    std::unique_ptr<WebSocket> m_webSocket;
    std::map<std::uint8_t, engine::Ref<PackageBase>> m_protocolMap; // The pending packages, by data id.
    std::vector<const SendData*> m_sendQueue; // Those of them that wait for the connection to open.
    std::uint8_t m_dataId = 0;
    std::uint16_t m_frameMask = 0; // As set when the connection was made.
    bool m_shuttingDown = false;
};

} // namespace WebSocketNS
