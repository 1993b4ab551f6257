// One request as a libcurl transfer: it owns the handle, the header list and the growing response. Certificates are
// verified, and no protocol but http and https is spoken, not even after a redirect.
#pragma once

#include "engine/io/Http.h"

#include <cstddef>
#include <vector>

struct curl_slist;

namespace engine {

class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, HttpTimeouts timeouts);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Runs it to its end on the calling thread.
    HttpResponse perform();

    // For a caller that runs it by other means: the easy handle, which is null when the request cannot be sent, and
    // the response once it has ended with libcurl's `result`.
    void* handle() const { return m_ready ? m_handle : nullptr; }
    HttpResponse finish(int result);

private:
    static std::size_t appendToBody(char* bytes, std::size_t size, std::size_t count, void* transfer);

    bool setCommonOptions(HttpTimeouts timeouts);
    bool setMethodOptions();

    HttpRequest m_request;
    HttpResponse m_response;
    std::vector<char> m_errorText;
    void* m_handle;
    curl_slist* m_headers = nullptr;
    bool m_ready = false;
};

} // namespace engine
