/*
 * Carries calls from the UI thread to the helper that runs the network thread, and brings its
 * events back: update() fetches one per frame and hands it to the delegate. A Closed event and a
 * direct close() take the same way out.
 */
#include "online/transport/WebSocket.h"

#include "online/transport/WsThreadHelper.h"

#include <utility>

namespace WebSocketNS {

WebSocket::WebSocket() : m_threadHelper(std::make_unique<WsThreadHelper>()) {}

WebSocket::~WebSocket() {
    close();
}

bool WebSocket::init(Delegate& delegate, std::string_view url, std::vector<std::string> protocols) {
    if (protocols.empty())
        protocols.emplace_back(kDefaultSubProtocol);
    m_delegate = &delegate;
    scheduleUpdate();
    return m_threadHelper->createThread({WsUrl::parse(url), std::move(protocols), m_connectTimeOut});
}

void WebSocket::send(Bytes bytes) {
    m_threadHelper->sendMessageToSubThread({std::move(bytes), true});
}

void WebSocket::send(std::string_view text) {
    m_threadHelper->sendMessageToSubThread({Bytes(text.begin(), text.end()), false});
}

void WebSocket::close() {
    unscheduleUpdate();
    m_threadHelper->quitSubThread();
    // Cleared before the call, because onClose() may destroy this object: the destructor's close()
    // then finds no delegate, and nothing here is touched afterwards.
    if (Delegate* delegate = std::exchange(m_delegate, nullptr))
        delegate->onClose(*this);
}

ReadyState WebSocket::getReadyState() const {
    return m_threadHelper->getReadyState();
}

void WebSocket::update(float) {
    // The message is moved out of the queue into a local, so it outlives a connection that its
    // handler destroys.
    if (const std::optional<WsMessage> message = m_threadHelper->takeUIMessage())
        onUIThreadReceiveMessage(*message);
}

void WebSocket::onUIThreadReceiveMessage(const WsMessage& message) {
    switch (message.type) {
    case WsMessage::Type::Opened: m_delegate->onOpen(*this); break;
    case WsMessage::Type::Received: m_delegate->onMessage(*this, message.data); break;
    case WsMessage::Type::Failed: m_delegate->onError(*this, ErrorCode::ConnectionFailed); break;
    case WsMessage::Type::Closed: close(); break;
    }
}

} // namespace WebSocketNS
