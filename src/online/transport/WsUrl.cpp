#include "online/transport/WsUrl.h"

#include <charconv>

namespace WebSocketNS {

namespace {

bool removePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

} // namespace

WsUrl WsUrl::parse(std::string_view url) {
    WsUrl parts;
    if (!removePrefix(url, "ws://"))
        parts.useSSL = removePrefix(url, "wss://");

    if (const std::size_t slash = url.find('/'); slash != std::string_view::npos) {
        parts.path = url.substr(slash);
        url = url.substr(0, slash);
    }
    const std::size_t colon = url.rfind(':');
    if (colon != std::string_view::npos)
        std::from_chars(url.data() + colon + 1, url.data() + url.size(), parts.port);
    parts.host = url.substr(0, colon);
    return parts;
}

} // namespace WebSocketNS
