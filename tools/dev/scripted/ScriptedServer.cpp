/*
 * Runs the real server in process and hooks into it twice: requests pass through intercept(),
 * handshakes through a gate. intercept() records the request, then looks for a script of its type;
 * a script takes the request over, and without one the server answers unless silence is set.
 * Scripts run under m_mutex, which also guards the record, while the gate has a lock of its own,
 * so a held handshake blocks neither scripting nor reading. The owner gets copies of the record
 * and runs frames while it waits.
 */
#include "dev/scripted/ScriptedServer.h"

#include "dev/offscreen/Ticks.h"
#include "korvlib/config/Settings.h"
#include "online/protocol/Brenova_WebSocket.h"
#include "server/service/Server.h"

#include <fmt/format.h>

#include <condition_variable>
#include <stdexcept>
#include <utility>

namespace dev {

namespace {

// False when it was cut short.
bool sleepFor(std::chrono::milliseconds delay, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate never holds, so a spurious wake-up goes back to waiting, and only the time-out
    // or a stop request ends it. The mutex guards nothing; the wait merely needs a lock.
    std::condition_variable_any().wait_for(lock, stop, delay, [] { return false; });
    return !stop.stop_requested();
}

} // namespace

ScriptedServer::ScriptedServer(const std::filesystem::path& folder) {
    const auto onRequest = [this](server::ConnectionId connection, const WebSocketNS::Frame& frame) {
        return intercept({connection, frame.dataId, frame.protocolId, {frame.payload.begin(), frame.payload.end()}});
    };
    const auto onHandshake = [this] {
        std::unique_lock lock(m_gateMutex);
        m_gateOpened.wait(lock, [this] { return !m_gateClosed; });
    };
    m_server = std::make_unique<server::Server>(server::Server::Options{0, folder, kFrameMask, onRequest, onHandshake});
    // Reads the port from the listener, so the server has to exist by now.
    configure();
}

// Scripts and delays use the server, so they end before it does.
ScriptedServer::~ScriptedServer() {
    releaseHandshakes();
    {
        // The lock waits out a script that is still running. With the map empty no script can
        // start another delay, so m_delays is cleared without the lock; that stops and joins its
        // threads, and replies still waiting are dropped.
        const std::lock_guard lock(m_mutex);
        m_scripts.clear();
    }
    m_delays.clear();
    m_server.reset();
}

void ScriptedServer::configure() const {
    Korvlib::Settings& settings = Korvlib::Settings::shared();
    settings.gameServerHost = "127.0.0.1";
    settings.gameServerPort = port();
    settings.frameMask = kFrameMask;
    settings.bannerHost = fmt::format("127.0.0.1:{}", port());
}

std::uint16_t ScriptedServer::port() const {
    return m_server->listener().port();
}

void ScriptedServer::reply(ProtocolId id, Bytes payload, std::chrono::milliseconds delay) {
    setScript(id, [this, payload = std::move(payload), delay](const Request& request) {
        if (delay.count() == 0)
            return answer(request, payload);
        // Copies the request, since the reference ends with this call. Delayed replies can
        // overtake each other: with 500 ms for one type and 100 ms for another, a request of the
        // second type that comes 200 ms later is answered first, at about 300 ms.
        m_delays.emplace_back([this, request, payload, delay](const std::stop_token& stop) {
            if (sleepFor(delay, stop))
                answer(request, payload);
        });
    });
}

void ScriptedServer::staySilent(ProtocolId id) {
    setScript(id, [](const Request&) {});
}

void ScriptedServer::hangUpOn(ProtocolId id) {
    setScript(id, [this](const Request& request) { m_server->listener().hangUp(request.connection); });
}

void ScriptedServer::serveAsUsual(ProtocolId id) {
    // The empty script stays in the map, so this type is served even when staySilent() covers the
    // rest.
    setScript(id, nullptr);
}

void ScriptedServer::staySilent() {
    const std::lock_guard lock(m_mutex);
    m_silent = true;
}

void ScriptedServer::answer(const Request& request, ByteView payload, std::size_t fragmentSize) {
    const WebSocketNS::Frame frame{request.dataId, request.protocolId, payload};
    m_server->listener().send(request.connection, frame.toBytes(kFrameMask), fragmentSize);
}

void ScriptedServer::holdHandshakes() {
    const std::lock_guard lock(m_gateMutex);
    m_gateClosed = true;
}

void ScriptedServer::releaseHandshakes() {
    {
        // Changed under the lock, or a handshake between its check and its wait could miss the
        // wake-up.
        const std::lock_guard lock(m_gateMutex);
        m_gateClosed = false;
    }
    m_gateOpened.notify_all();
}

void ScriptedServer::sendRaw(ByteView message) {
    m_server->listener().send(latestConnection(), message);
}

void ScriptedServer::hangUp() {
    m_server->listener().hangUp(latestConnection());
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<ScriptedServer::Request> ScriptedServer::requests(ProtocolId id) const {
    std::vector<Request> found = requests();
    std::erase_if(found, [id](const Request& request) { return request.protocolId != id; });
    return found;
}

std::vector<Bytes> ScriptedServer::payloads(ProtocolId id) const {
    std::vector<Bytes> found;
    // Moves out of a temporary copy; the record keeps its payloads.
    for (Request& request : requests(id))
        found.push_back(std::move(request.payload));
    return found;
}

// `count` starts at 1. The record only grows, so the second look still finds the request.
ScriptedServer::Request ScriptedServer::waitFor(ProtocolId id, std::size_t count) const {
    if (tickUntil([&] { return requests(id).size() >= count; }))
        return requests(id)[count - 1];
    throw std::runtime_error(fmt::format("request {} of type {} never came", count, static_cast<int>(id)));
}

bool ScriptedServer::settle() {
    return tickUntil([] { return WebSocketNS::Brenova_WebSocket::getInstance().getPendingCount() == 0; });
}

void ScriptedServer::setScript(ProtocolId id, Script script) {
    const std::lock_guard lock(m_mutex);
    m_scripts[id] = std::move(script);
}

// True keeps the server from answering. A script runs with m_mutex held and must not call what
// locks it again, such as requests() or setScript().
bool ScriptedServer::intercept(const Request& request) {
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    const auto script = m_scripts.find(request.protocolId);
    if (script == m_scripts.end())
        return m_silent;
    if (script->second)
        script->second(request);
    return script->second != nullptr;
}

// Connections count from 1, so the 0 before any request stands for none.
int ScriptedServer::latestConnection() const {
    const std::lock_guard lock(m_mutex);
    return m_requests.empty() ? 0 : m_requests.back().connection;
}

} // namespace dev
