#include "server/service/Server.h"

#include "server/service/Banners.h"

#include <utility>

namespace server {

using WebSocketNS::Frame;

Server::Server(Options options)
    : m_options(std::move(options)), m_service(m_options.dataFolder),
      m_listener(m_options.port, {std::bind_front(&Server::onMessage, this), bannerPage, m_options.onHandshake}) {}

void Server::onMessage(Listener& listener, ConnectionId connection, ByteView message) {
    const std::optional<Frame> request = Frame::parse(message, m_options.frameMask);
    if (!request || (m_options.intercept && m_options.intercept(connection, *request)))
        return;
    const Bytes payload = m_service.answer(*request);
    listener.send(connection, Frame{request->dataId, request->protocolId, payload}.toBytes(m_options.frameMask));
}

} // namespace server
