// Sends HTTP requests side by side on a thread of its own, and calls back on the UI thread, in a tick of the
// scheduler. A callback never leaves the UI thread, so it may keep its target alive by capturing a Ref. When the
// client ends, running transfers are dropped at once and their callbacks are not called. UI thread only.
#pragma once

#include "engine/io/Http.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    HttpClient();
    ~HttpClient();

    void send(HttpRequest request, Callback callback);

    // For the requests that are sent from now on.
    void setTimeoutForConnect(int seconds) { m_timeouts.connectSeconds = seconds; }
    const HttpTimeouts& timeouts() const { return m_timeouts; }

private:
    class Worker;
    using Callbacks = std::map<std::uint64_t, Callback>;

    HttpTimeouts m_timeouts;
    std::uint64_t m_lastId = 0;
    std::shared_ptr<Callbacks> m_callbacks = std::make_shared<Callbacks>(); // Answers on their way hold it weakly.
    std::unique_ptr<Worker> m_worker;
};

} // namespace engine
