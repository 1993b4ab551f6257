// Performs an HTTP request on the calling thread, which waits for the whole transfer.
#pragma once

#include "engine/io/HttpClient.h"

namespace Korvlib {

class HttpClientSync {
public:
    // The callback, if there is one, has run when this returns.
    static void send(engine::HttpRequest request, const engine::HttpClient::Callback& callback);
};

} // namespace Korvlib
