/*
 * Runs one transfer with default-constructed timeouts to its end, then hands the response to the
 * callback if one is set.
 */
#include "korvlib/http/HttpClientSync.h"

#include "engine/io/HttpTransfer.h"

#include <utility>

namespace Korvlib {

void HttpClientSync::send(engine::HttpRequest request, const engine::HttpClient::Callback& callback) {
    const engine::HttpResponse response = engine::HttpTransfer(std::move(request), engine::HttpTimeouts()).perform();
    if (callback)
        callback(response);
}

} // namespace Korvlib
