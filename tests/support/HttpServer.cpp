/*
 * Answers HTTP requests on a loopback socket, so that the code under test talks over a real
 * connection. The constructor binds, listens and starts one thread, which accepts a connection,
 * reads a request, records it, runs the handler, sends the reply and closes the connection before
 * it accepts the next. The recorded requests are shared with the test's thread under a mutex. The
 * destructor ends the accept loop and joins the thread before the members go.
 */
#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <utility>

namespace test {

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// False when the peer has closed (0) and on an error or a timeout (-1) alike, so the caller drops
// the request in either case.
bool receiveMore(int connection, std::string& bytes) {
    std::array<char, 4096> buffer;
    const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count > 0)
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    return count > 0;
}

std::optional<HttpServer::Request> receive(int connection) {
    std::string bytes;
    while (bytes.find(kEndOfHead) == std::string::npos) {
        if (!receiveMore(connection, bytes))
            return std::nullopt;
    }
    const std::size_t headSize = bytes.find(kEndOfHead);

    HttpServer::Request request;
    std::istringstream head(bytes.substr(0, headSize));
    std::string name;
    std::string value;
    head >> request.method >> request.target >> value;
    // std::ws skips the line break left before a name, and a value ends at its `\r`:
    // "Content-Length: 5" is kept as "content-length" with the value "5".
    while (std::getline(head >> std::ws, name, ':') && std::getline(head, value, '\r')) {
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers[name] = value.erase(0, value.find_first_not_of(' '));
    }

    request.body = bytes.substr(headSize + kEndOfHead.size());
    const auto length = request.headers.find("content-length");
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!receiveMore(connection, request.body))
            return std::nullopt;
    }
    return request;
}

std::string percentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '%') {
            decoded += static_cast<char>(std::stoi(text.substr(index + 1, 2), nullptr, 16));
            index += 2;
        } else {
            decoded += text[index] == '+' ? ' ' : text[index];
        }
    }
    return decoded;
}

} // namespace

std::string HttpServer::Request::field(std::string_view name) const {
    // The body comes first, so its fields win: body "a=1" with target "/x?a=2" is searched as
    // "a=1&a=2" and gives "1". With no `?`, npos + 1 wraps to 0 and the whole target is searched.
    std::istringstream form(body + '&' + target.substr(target.find('?') + 1));
    const std::string start = fmt::format("{}=", name);
    for (std::string pair; std::getline(form, pair, '&');) {
        if (pair.starts_with(start))
            return percentDecoded(pair.substr(start.size()));
    }
    return {};
}

HttpServer::HttpServer(std::function<Reply(const Request&)> handler)
    : m_handler(std::move(handler)), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, which getsockname() then tells.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(m_listener, SOMAXCONN), 0);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);

    m_thread = std::thread([this] {
        for (int connection; (connection = accept(m_listener, nullptr, nullptr)) >= 0; close(connection))
            serve(connection);
    });
}

HttpServer::HttpServer(std::string body) : HttpServer([body](const Request&) { return Reply{body}; }) {}

HttpServer::~HttpServer() {
    // Makes the blocked accept() fail, which ends the thread's loop. The descriptor is closed only
    // after the join, while no thread can still be using it.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

std::string HttpServer::url(std::string_view target) const {
    return fmt::format("http://127.0.0.1:{}{}", m_port, target);
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void HttpServer::serve(int connection) {
    const timeval patience{.tv_sec = 5};
    // A client that goes silent would otherwise hold the thread, and the destructor's join, for
    // good.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    const std::optional<Request> request = receive(connection);
    if (!request)
        return;
    {
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // requests(). The lock ends before the handler runs, so the handler may call requests()
        // too.
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(*request);
    }

    const Reply reply = m_handler(*request);
    std::string bytes = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\n", reply.status);
    for (const std::string& line : reply.headers)
        bytes += line + "\r\n";
    bytes += fmt::format("Content-Length: {}{}{}", reply.body.size(), kEndOfHead, reply.body);
    // With MSG_NOSIGNAL a client that has hung up makes send() fail instead of raising SIGPIPE,
    // which would end the test program.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

} // namespace test
