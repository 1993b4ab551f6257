/*
 * Holds the library's rules for creating a context, sending and gathering fragments.
 */
#include "online/transport/Libwebsockets.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <string_view>

namespace WebSocketNS {

namespace {

void logLine(int /*level*/, const char* text) {
    const std::string_view line = text;
    engine::log::debug("libwebsockets: {}", line.substr(0, line.find('\n')));
}

} // namespace

Context createContext(lws_context_creation_info info) {
    static std::once_flag logRedirected;
    // The log level and its target belong to the process, not to a context, so once is enough.
    std::call_once(logRedirected, lws_set_log_level, LLL_ERR | LLL_WARN, logLine);

    info.gid = -1;
    info.uid = -1;
    info.http_proxy_address = ""; // Or the library would send even loopback traffic to the environment's proxy.
    return Context(lws_create_context(&info));
}

bool writeBytes(lws* socket, ByteView bytes, int flags) {
    // The library writes the frame header into the LWS_PRE bytes before the data, so they must be
    // ours to overwrite.
    Bytes padded(LWS_PRE + bytes.size());
    std::ranges::copy(bytes, padded.begin() + LWS_PRE);
    return lws_write(socket, padded.data() + LWS_PRE, bytes.size(), static_cast<lws_write_protocol>(flags)) >= 0;
}

bool gatherFragment(lws* socket, const void* fragment, std::size_t size, Bytes& message) {
    const auto* first = static_cast<const std::uint8_t*>(fragment);
    message.insert(message.end(), first, first + size);
    // A message may come in several frames, and a frame in several pieces; it is whole when
    // neither has more to come.
    return lws_is_final_fragment(socket) && lws_remaining_packet_payload(socket) == 0;
}

} // namespace WebSocketNS
