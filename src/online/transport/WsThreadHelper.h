// The network thread of one WebSocket, which owns it, and the two message lists between that thread and the UI thread.
// The thread sleeps in the library until there is something to do. However it ends, its last message is the close.
// The public operations are for the UI thread.
#pragma once

#include "online/transport/Libwebsockets.h"
#include "online/transport/WsMessage.h"
#include "online/transport/WsUrl.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace WebSocketNS {

class WsThreadHelper {
public:
    struct Target {
        WsUrl url;
        std::vector<std::string> protocols;
        std::optional<std::chrono::milliseconds> connectTimeOut;
    };

    ~WsThreadHelper();

    bool createThread(Target target);

    // Returns when the thread has ended.
    void quitSubThread();

    void sendMessageToSubThread(WsData data);
    std::optional<WsMessage> takeUIMessage();
    ReadyState getReadyState() const { return m_readyState; }

private:
    // The library's timer is a C struct that carries no pointer of ours, so it comes first in one that does.
    struct ConnectTimer {
        lws_sorted_usec_list_t entry;
        WsThreadHelper* owner;
    };

    void wsThreadEntryFunc();
    void run();
    void connect(lws_context& context);
    void startConnectTimer(lws_context& context);
    void setContextToWake(lws_context* context);
    void wake();

    static int onSocketCallback(lws* socket, lws_callback_reasons reason, void* user, void* in, std::size_t size);
    bool handle(lws* socket, lws_callback_reasons reason, const void* in, std::size_t size);
    bool writeNextMessage(lws* socket);
    void failToConnect();

    bool changeState(ReadyState from, ReadyState to);
    void finish();
    bool isOver() const { return m_readyState >= ReadyState::Closing; }
    void sendMessageToUIThread(WsMessage message);

    Target m_target;
    std::atomic<ReadyState> m_readyState = ReadyState::Connecting;
    std::thread m_thread;

    std::mutex m_uiMutex;
    std::deque<WsMessage> m_uiMessages;

    std::mutex m_subMutex; // Also keeps the context from being destroyed while it is woken.
    std::deque<WsData> m_subMessages;
    lws_context* m_wsContext = nullptr;

    lws* m_wsInstance = nullptr; // While open.
    ConnectTimer m_connectTimer{{}, this};
    Bytes m_receiveBuffer;
};

} // namespace WebSocketNS
