#include "server/service/Listener.h"

#include "online/transport/Libwebsockets.h"
#include "online/transport/WsMessage.h"
#include "server/service/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace server {

namespace {

constexpr unsigned kMaxDescriptors = 256;

// What one writable callback does.
struct Step {
    Bytes fragment;
    int flags = 0;
    bool hangUp = false;
};

struct Connection {
    ConnectionId id = 0;
    Bytes incoming;
    std::deque<Step> outgoing;
};

} // namespace

class Listener::Loop {
public:
    Loop(Listener& owner, std::uint16_t port, Handlers handlers)
        : m_owner(owner), m_onMessage(std::move(handlers.onMessage)), m_onHandshake(std::move(handlers.onHandshake)),
          m_http(std::move(handlers.onGet)) {
        lws_context_creation_info info{};
        info.port = port;
        info.iface = "127.0.0.1";
        info.protocols = m_protocols.data();
        info.options = LWS_SERVER_OPTION_EXPLICIT_VHOSTS | LWS_SERVER_OPTION_DISABLE_IPV6 |
                       LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
        info.fd_limit_per_thread = kMaxDescriptors;
        info.user = this;
        m_context = WebSocketNS::createContext(info);

        // Made apart from the context, which would leak if it were the one that failed to bind.
        lws_vhost* host = m_context ? lws_create_vhost(m_context.get(), &info) : nullptr;
        if (!host)
            throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
        m_port = static_cast<std::uint16_t>(lws_get_vhost_listen_port(host));
    }

    void start() {
        m_thread = std::thread([this] {
            while (!m_stopping && lws_service(m_context.get(), 0) >= 0) {
            }
        });
    }

    void stop() {
        m_stopping = true;
        lws_cancel_service(m_context.get());
        m_thread.join();
    }

    void post(ConnectionId connection, std::vector<Step> steps) {
        const std::lock_guard lock(m_postedMutex);
        for (Step& step : steps)
            m_posted.emplace_back(connection, std::move(step));
        lws_cancel_service(m_context.get());
    }

    std::uint16_t port() const { return m_port; }

private:
    static int callback(lws* socket, lws_callback_reasons reason, void*, void* in, std::size_t size) {
        lws_context* context = socket ? lws_get_context(socket) : nullptr;
        auto* loop = context ? static_cast<Loop*>(lws_context_user(context)) : nullptr;
        return !loop || loop->handle(socket, reason, in, size) ? 0 : -1;
    }

    // Answers whether the socket is to stay open.
    bool handle(lws* socket, lws_callback_reasons reason, const void* in, std::size_t size) {
        switch (reason) {
        case LWS_CALLBACK_FILTER_PROTOCOL_CONNECTION:
            if (m_onHandshake)
                m_onHandshake();
            return true;
        case LWS_CALLBACK_ESTABLISHED: m_connections[socket] = {++m_lastId}; return true;
        case LWS_CALLBACK_RECEIVE: return receive(socket, in, size);
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED: distributePosted(); return true;
        case LWS_CALLBACK_SERVER_WRITEABLE: return takeStep(socket);
        case LWS_CALLBACK_CLOSED: m_connections.erase(socket); return true;
        case LWS_CALLBACK_HTTP: return m_http.begin(socket, {static_cast<const char*>(in), size});
        case LWS_CALLBACK_HTTP_WRITEABLE: return m_http.finish(socket);
        case LWS_CALLBACK_CLOSED_HTTP: m_http.forget(socket); return true;
        default: return true;
        }
    }

    bool receive(lws* socket, const void* fragment, std::size_t size) {
        Connection& connection = m_connections.at(socket);
        if (connection.incoming.size() + size > kMaxMessageSize)
            return false;
        if (WebSocketNS::gatherFragment(socket, fragment, size, connection.incoming))
            m_onMessage(m_owner, connection.id, std::exchange(connection.incoming, {}));
        return true;
    }

    void distributePosted() {
        const std::lock_guard lock(m_postedMutex);
        for (auto& [id, step] : std::exchange(m_posted, {})) {
            const auto found = std::ranges::find(m_connections, id, [](const auto& entry) { return entry.second.id; });
            if (found != m_connections.end()) {
                found->second.outgoing.push_back(std::move(step));
                lws_callback_on_writable(found->first);
            }
        }
    }

    bool takeStep(lws* socket) {
        std::deque<Step>& outgoing = m_connections.at(socket).outgoing;
        if (outgoing.empty())
            return true;
        const Step step = std::move(outgoing.front());
        outgoing.pop_front();
        if (step.hangUp || !WebSocketNS::writeBytes(socket, step.fragment, step.flags))
            return false;
        lws_callback_on_writable(socket);
        return true;
    }

    Listener& m_owner;
    decltype(Handlers::onMessage) m_onMessage;
    decltype(Handlers::onHandshake) m_onHandshake;
    Http m_http;
    std::map<lws*, Connection> m_connections;
    ConnectionId m_lastId = 0;

    std::mutex m_postedMutex;
    std::vector<std::pair<ConnectionId, Step>> m_posted;

    // The context calls back while it is destroyed, so it comes after all that the callback uses.
    const std::array<lws_protocols, 2> m_protocols{{{.name = WebSocketNS::kDefaultSubProtocol, .callback = callback}}};
    WebSocketNS::Context m_context;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

Listener::Listener(std::uint16_t port, Handlers handlers)
    : m_loop(std::make_unique<Loop>(*this, port, std::move(handlers))) {
    m_loop->start();
}

Listener::~Listener() {
    m_loop->stop();
}

std::uint16_t Listener::port() const {
    return m_loop->port();
}

void Listener::send(ConnectionId connection, ByteView message, std::size_t fragmentSize) {
    std::vector<Step> steps;
    ByteView rest = message;
    do {
        const ByteView fragment = fragmentSize > 0 ? rest.first(std::min(fragmentSize, rest.size())) : rest;
        rest = rest.subspan(fragment.size());
        steps.push_back({Bytes(fragment.begin(), fragment.end()),
                         lws_write_ws_flags(LWS_WRITE_BINARY, steps.empty(), rest.empty())});
    } while (!rest.empty());
    m_loop->post(connection, std::move(steps));
}

void Listener::hangUp(ConnectionId connection) {
    m_loop->post(connection, {{.hangUp = true}});
}

} // namespace server
