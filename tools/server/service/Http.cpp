#include "server/service/Http.h"

#include "online/transport/Libwebsockets.h"

#include <array>
#include <string>

namespace server {

namespace {

constexpr std::size_t kHeadSize = 512;
constexpr std::size_t kArgumentSize = 256;

// The library has taken the query apart.
std::string targetOf(lws* socket, std::string_view path) {
    std::string target(path);
    std::array<char, kArgumentSize> argument{};
    for (int index = 0;
         lws_hdr_copy_fragment(socket, argument.data(), argument.size(), WSI_TOKEN_HTTP_URI_ARGS, index) > 0; ++index) {
        target += index == 0 ? '?' : '&';
        target += argument.data();
    }
    return target;
}

bool writeHead(lws* socket, const Page& page) {
    std::array<unsigned char, LWS_PRE + kHeadSize> buffer{};
    unsigned char* const start = buffer.data() + LWS_PRE;
    unsigned char* const end = start + kHeadSize;
    unsigned char* next = start;
    if (lws_add_http_common_headers(socket, HTTP_STATUS_OK, page.contentType.c_str(), page.body.size(), &next, end))
        return false;
    return lws_finalize_write_http_header(socket, start, &next, end) == 0;
}

} // namespace

bool Http::begin(lws* socket, std::string_view path) {
    const bool isGet = lws_hdr_total_length(socket, WSI_TOKEN_GET_URI) > 0;
    const std::optional<Page> page = isGet ? m_onGet(targetOf(socket, path)) : std::nullopt;
    if (!page)
        return lws_return_http_status(socket, HTTP_STATUS_NOT_FOUND, nullptr) == 0 &&
               lws_http_transaction_completed(socket) == 0;

    m_bodies[socket].assign(page->body.begin(), page->body.end());
    lws_callback_on_writable(socket);
    return writeHead(socket, *page);
}

bool Http::finish(lws* socket) {
    const auto body = m_bodies.extract(socket);
    if (!body)
        return true;
    return WebSocketNS::writeBytes(socket, body.mapped(), LWS_WRITE_HTTP_FINAL) &&
           lws_http_transaction_completed(socket) == 0;
}

} // namespace server
