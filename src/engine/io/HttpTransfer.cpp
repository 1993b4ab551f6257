/*
 * Turns a request into options on a libcurl easy handle as it is constructed, gathers headers and
 * body through write callbacks, and builds the response in finish(). If an option is refused,
 * m_ready stays false and the request ends as CURLE_FAILED_INIT without reaching the network.
 * perform() does the whole run itself, while another driver takes handle() and passes the result
 * to finish().
 */
#include "engine/io/HttpTransfer.h"

#include <curl/curl.h>

#include <utility>

namespace engine {

namespace {

constexpr long kStatusOk = 200;
constexpr const char* kProtocols = "http,https";

template <class T>
bool set(CURL* handle, CURLoption option, T value) {
    return curl_easy_setopt(handle, option, value) == CURLE_OK;
}

std::size_t append(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

} // namespace

// The handle keeps pointers to this object, its error buffer, request body and header list, none
// of which libcurl copies. They have to stay in place until the handle is cleaned up.
HttpTransfer::HttpTransfer(HttpRequest request, HttpTimeouts timeouts)
    : m_request(std::move(request)), m_errorText(CURL_ERROR_SIZE), m_handle(curl_easy_init()) {
    for (const std::string& line : m_request.headers)
        m_headers = curl_slist_append(m_headers, line.c_str());
    m_ready = m_handle && setCommonOptions(timeouts) && setMethodOptions();
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

std::size_t HttpTransfer::appendToBody(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    std::string& body = self.m_response.body;
    // libcurl breaks off a transfer when this returns another count than it was given. With a
    // limit of 10 and 8 bytes held, a chunk of 2 is appended and one of 3 returns 0.
    return body.size() + size * count <= self.m_request.maxResponseBytes ? append(bytes, size, count, &body) : 0;
}

bool HttpTransfer::setCommonOptions(HttpTimeouts timeouts) {
    bool accepted = set(m_handle, CURLOPT_ERRORBUFFER, m_errorText.data());
    accepted &= set(m_handle, CURLOPT_TIMEOUT, long{timeouts.transferSeconds});
    accepted &= set(m_handle, CURLOPT_CONNECTTIMEOUT, long{timeouts.connectSeconds});
    accepted &= set(m_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    accepted &= set(m_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    accepted &= set(m_handle, CURLOPT_NOSIGNAL, 1L);
    accepted &= set(m_handle, CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name to be resolved.
    accepted &= set(m_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    accepted &= set(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    accepted &= !m_headers || set(m_handle, CURLOPT_HTTPHEADER, m_headers);
    accepted &= set(m_handle, CURLOPT_URL, m_request.url.c_str());
    accepted &= set(m_handle, CURLOPT_WRITEFUNCTION, appendToBody);
    accepted &= set(m_handle, CURLOPT_WRITEDATA, this);
    // Along a chain of redirects, the headers of each answer are appended here in turn.
    accepted &= set(m_handle, CURLOPT_HEADERFUNCTION, append);
    accepted &= set(m_handle, CURLOPT_HEADERDATA, &m_response.headers);
    return accepted;
}

bool HttpTransfer::setMethodOptions() {
    const auto followRedirects = [this] {
        constexpr long kMaxRedirects = 30;
        return set(m_handle, CURLOPT_FOLLOWLOCATION, 1L) && set(m_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    };
    const auto sendBody = [this] {
        // POSTFIELDS also makes the method POST; for a PUT, the custom request replaces only the
        // word that is sent. The explicit size lets the body hold zero bytes.
        return set(m_handle, CURLOPT_POSTFIELDS, m_request.body.data()) &&
               set(m_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_request.body.size()));
    };
    switch (m_request.method) {
    case HttpMethod::Get: return followRedirects();
    case HttpMethod::Post: return set(m_handle, CURLOPT_POST, 1L) && sendBody();
    case HttpMethod::Put: return set(m_handle, CURLOPT_CUSTOMREQUEST, "PUT") && sendBody();
    case HttpMethod::Delete: return set(m_handle, CURLOPT_CUSTOMREQUEST, "DELETE") && followRedirects();
    default: return false;
    }
}

HttpResponse HttpTransfer::perform() {
    return finish(m_ready ? curl_easy_perform(m_handle) : CURLE_FAILED_INIT);
}

// To be called once, for it moves the response out. A 404 gives the code 404, succeeded false and
// an empty error; a timeout gives the code -1, a text in error and whatever part of the body had
// arrived.
HttpResponse HttpTransfer::finish(int result) {
    long code = HttpResponse::kNoCode;
    if (result == CURLE_OK)
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &code);
    else
        m_response.error = m_errorText.front() ? m_errorText.data() : curl_easy_strerror(static_cast<CURLcode>(result));
    m_response.code = static_cast<int>(code);
    m_response.succeeded = code == kStatusOk;
    return std::move(m_response);
}

} // namespace engine
