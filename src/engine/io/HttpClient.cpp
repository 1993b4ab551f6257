/*
 * Hands each request from send() through a mutex-guarded queue to a worker thread, which drives
 * all transfers with one libcurl multi handle and posts each answer to the scheduler. The
 * callbacks stay behind in a map that the worker thread does not touch. An answer carries just the
 * id and a weak pointer to that map, so one that arrives after the client has gone finds nothing
 * to call.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/io/HttpTransfer.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class HttpClient::Worker {
public:
    explicit Worker(std::weak_ptr<Callbacks> callbacks) : m_callbacks(std::move(callbacks)) {
        constexpr long kConnectionsPerHost = 6;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
        m_thread = std::thread(&Worker::run, this);
    }

    ~Worker() {
        m_stopping = true;
        curl_multi_wakeup(m_multi);
        m_thread.join();
        // libcurl wants the easy handles out of the multi handle before either is cleaned up. The
        // transfers in m_running free theirs only afterwards, as the members are destroyed.
        for (const auto& [handle, job] : m_running)
            curl_multi_remove_handle(m_multi, handle);
        curl_multi_cleanup(m_multi);
    }

    void add(std::uint64_t id, std::unique_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back({id, std::move(transfer)});
        curl_multi_wakeup(m_multi);
    }

private:
    struct Job {
        std::uint64_t id;
        std::unique_ptr<HttpTransfer> transfer;
    };

    void run() {
        constexpr int kIdleMilliseconds = 60'000;
        while (!m_stopping) {
            startWaiting();
            int running = 0;
            curl_multi_perform(m_multi, &running);
            collectFinished();
            // A wakeup sent before this wait begins still ends it, so a request queued just after
            // startWaiting() does not sit out the 60 seconds.
            curl_multi_poll(m_multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(m_mutex);
        for (Job& job : m_waiting) {
            CURL* handle = job.transfer->handle();
            // A transfer that cannot start is answered like one that failed, so its callback still
            // runs.
            if (handle && curl_multi_add_handle(m_multi, handle) == CURLM_OK)
                m_running.emplace(handle, std::move(job));
            else
                answer(job, CURLE_FAILED_INIT);
        }
        m_waiting.clear();
    }

    void collectFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
            // Read before the handle is removed, because the removal invalidates the message.
            const CURLcode result = message->data.result;
            const auto finished = m_running.extract(message->easy_handle);
            curl_multi_remove_handle(m_multi, finished.key());
            answer(finished.mapped(), result);
        }
    }

    void answer(const Job& job, CURLcode result) {
        m_scheduler.post([weakCallbacks = m_callbacks, id = job.id, response = job.transfer->finish(result)] {
            // The callback is taken out of the map before it is called, so it may send() again,
            // which adds to the same map.
            if (const auto callbacks = weakCallbacks.lock())
                callbacks->extract(id).mapped()(response);
        });
    }

    Scheduler& m_scheduler = Scheduler::shared();
    const std::weak_ptr<Callbacks> m_callbacks;
    CURLM* m_multi = nullptr;
    std::map<CURL*, Job> m_running;
    std::mutex m_mutex;
    std::vector<Job> m_waiting;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

HttpClient& HttpClient::shared() {
    return singleton<HttpClient>();
}

HttpClient::HttpClient() : m_worker(std::make_unique<Worker>(m_callbacks)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    m_callbacks->emplace(++m_lastId, std::move(callback));
    m_worker->add(m_lastId, std::make_unique<HttpTransfer>(std::move(request), m_timeouts));
}

} // namespace engine
