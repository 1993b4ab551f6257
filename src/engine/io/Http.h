// An HTTP request and its answer, as plain values.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Unknown };

struct HttpRequest {
    std::string url;                     // http or https.
    HttpMethod method = HttpMethod::Get; // Get and Delete follow redirects.
    std::vector<std::string> headers;    // Whole lines, without their ends.
    std::string body;
    std::size_t maxResponseBytes = std::numeric_limits<std::size_t>::max(); // A longer body breaks off the transfer.
};

struct HttpResponse {
    static constexpr int kNoCode = -1;

    bool succeeded = false; // The transfer was completed, with the status 200.
    int code = kNoCode;
    std::string headers;
    std::string body;
    std::string error; // Empty when the server did answer, whatever its status.
};

struct HttpTimeouts {
    int connectSeconds = 30;
    int transferSeconds = 60;
};

} // namespace engine
