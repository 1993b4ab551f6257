// The HTTP half of the listener: a reply's head is written when the request comes, and its body when the socket can
// take it. Each operation answers whether the socket is to stay open.
#pragma once

#include "server/service/Listener.h"

#include <map>
#include <string_view>
#include <utility>

struct lws;

namespace server {

class Http {
public:
    using Handler = decltype(Listener::Handlers::onGet);

    explicit Http(Handler onGet) : m_onGet(std::move(onGet)) {}

    bool begin(lws* socket, std::string_view path);
    bool finish(lws* socket);
    void forget(lws* socket) { m_bodies.erase(socket); }

private:
    Handler m_onGet;
    std::map<lws*, Bytes> m_bodies;
};

} // namespace server
