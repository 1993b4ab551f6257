// One client connection, with a network thread of its own. It is used from the UI thread, and tells its delegate what
// happens there too, one event per frame. Once init() has been called it ends with exactly one onClose(), which follows
// onError() when the connection was refused, and comes alone when the attempt timed out. It cannot be opened again.
#pragma once

#include "engine/core/Updatable.h"
#include "online/transport/WsMessage.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WebSocketNS {

class WsThreadHelper;

class WebSocket : private engine::Updatable {
public:
    using Data = WsData;

    enum class ErrorCode { ConnectionFailed = 1 };

    // May destroy the connection from inside onClose().
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onOpen(WebSocket& socket) = 0;
        virtual void onMessage(WebSocket& socket, const Data& data) = 0;
        virtual void onClose(WebSocket& socket) = 0;
        virtual void onError(WebSocket& socket, ErrorCode code) = 0;
    };

    WebSocket();
    ~WebSocket() override;

    // Before init(). Without it there is no limit.
    void setConnectTimeOut(std::chrono::milliseconds timeOut) { m_connectTimeOut = timeOut; }

    // Starts to connect. False when the thread could not be started.
    bool init(Delegate& delegate, std::string_view url, std::vector<std::string> protocols = {});

    // Dropped, unless the connection is open.
    void send(Bytes bytes);
    void send(std::string_view text);

    // Ends the thread and calls onClose() at once; events that were still on their way are dropped.
    void close();

    ReadyState getReadyState() const;

private:
    void update(float seconds) override;
    void onUIThreadReceiveMessage(const WsMessage& message);

    Delegate* m_delegate = nullptr; // Null again once it has been told of the close.
    std::unique_ptr<WsThreadHelper> m_threadHelper;
    std::optional<std::chrono::milliseconds> m_connectTimeOut;
};

} // namespace WebSocketNS
