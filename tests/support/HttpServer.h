// A real HTTP server on a free loopback port, for as long as the object lives. It serves one request at a time on a
// thread of its own, and remembers each.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

class HttpServer {
public:
    struct Request {
        std::string method;
        std::string target;                         // The path and the query.
        std::map<std::string, std::string> headers; // By lower-case name.
        std::string body;

        // The decoded value of a field of the form in the body, or else of the query; empty when there is none.
        std::string field(std::string_view name) const;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::vector<std::string> headers;
    };

    // The handler runs on the server's thread.
    explicit HttpServer(std::function<Reply(const Request&)> handler);

    // Gives every request this body.
    explicit HttpServer(std::string body);

    ~HttpServer();

    int port() const { return m_port; }
    std::string url(std::string_view target = "/") const;
    std::vector<Request> requests() const;

private:
    void serve(int connection);

    std::function<Reply(const Request&)> m_handler;
    int m_listener;
    int m_port;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

// An address at which every connection is refused.
inline constexpr const char* kUnreachableUrl = "http://127.0.0.1:1/";

} // namespace test
