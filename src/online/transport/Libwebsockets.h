// The few steps of libwebsockets that a client and a server take alike.
#pragma once

#include "online/transport/Bytes.h"

#include <libwebsockets.h>

#include <memory>

namespace WebSocketNS {

struct ContextDeleter {
    void operator()(lws_context* context) const { lws_context_destroy(context); }
};

using Context = std::unique_ptr<lws_context, ContextDeleter>;

// Null on failure. The library's complaints go to our log.
Context createContext(lws_context_creation_info info);

// To be called once in a writable callback. The library keeps what the socket does not take at once.
bool writeBytes(lws* socket, ByteView bytes, int flags);

// Adds what a receive callback brought to `message`, and answers whether that completes it.
bool gatherFragment(lws* socket, const void* fragment, std::size_t size, Bytes& message);

} // namespace WebSocketNS
