/*
 * Runs a real server inside the test process and decides for each incoming frame whether a script,
 * silence or the server itself answers it. The server hands every frame to intercept(), which
 * records it and then looks up a script by protocol id; the public methods only install scripts or
 * read the record. One mutex guards the scripts, the record and the silent flag, and it is held
 * while a script runs. Delayed replies run beside the server, so they must be gone before it is
 * destroyed.
 */
#include "support_online/GameServer.h"

#include "korvlib/config/Settings.h"
#include "online/protocol/Brenova_WebSocket.h"
#include "server/service/Server.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <utility>

namespace test {

namespace {

// False when it was cut short.
bool sleepFor(std::chrono::milliseconds delay, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wake-up goes on waiting: only the timeout or a
    // stop request ends the wait. The mutex is local and guards nothing; the wait just needs one.
    std::condition_variable_any().wait_for(lock, stop, delay, [] { return false; });
    return !stop.stop_requested();
}

} // namespace

GameServer::GameServer() {
    const auto onRequest = [this](server::ConnectionId connection, const WebSocketNS::Frame& frame) {
        return intercept({connection, frame.dataId, frame.protocolId, {frame.payload.begin(), frame.payload.end()}});
    };
    m_server =
        std::make_unique<server::Server>(server::Server::Options{0, scratchFolder() / "server", kFrameMask, onRequest});
    // Comes after the server is made, because the port is read back from its listener.
    configure();
}

// Scripts and delays use the server, so they end before it does.
GameServer::~GameServer() {
    {
        // With the scripts gone first, no late request can start another delay while the delays
        // are being cleared.
        const std::lock_guard lock(m_mutex);
        m_scripts.clear();
    }
    m_delays.clear();
    m_server.reset();
}

void GameServer::configure() const {
    Korvlib::Settings& settings = Korvlib::Settings::shared();
    settings.gameServerHost = "127.0.0.1";
    settings.gameServerPort = port();
    // Must be the mask that the server was given, or the two sides could not read each other's
    // frames.
    settings.frameMask = kFrameMask;
    settings.bannerHost = fmt::format("127.0.0.1:{}", port());
}

std::uint16_t GameServer::port() const {
    return m_server->listener().port();
}

void GameServer::reply(ProtocolId id, Bytes payload, std::chrono::milliseconds delay) {
    setScript(id, [this, payload = std::move(payload), delay](const Request& request) {
        if (delay.count() == 0)
            return answer(request, payload);
        // The script runs under the mutex inside intercept(), so a delay is waited out elsewhere.
        // Request and payload are copied, since the request is only a reference here and the
        // script may serve again.
        m_delays.emplace_back([this, request, payload, delay](const std::stop_token& stop) {
            if (sleepFor(delay, stop))
                answer(request, payload);
        });
    });
}

void GameServer::staySilent(ProtocolId id) {
    setScript(id, [](const Request&) {});
}

void GameServer::hangUpOn(ProtocolId id) {
    // Takes the connection from the request: latestConnection() would lock the mutex that
    // intercept() already holds.
    setScript(id, [this](const Request& request) { m_server->listener().hangUp(request.connection); });
}

void GameServer::serveAsUsual(ProtocolId id) {
    // The empty script stays in the map as an entry, which exempts this id even after staySilent()
    // for all.
    setScript(id, nullptr);
}

void GameServer::staySilent() {
    const std::lock_guard lock(m_mutex);
    m_silent = true;
}

void GameServer::answer(const Request& request, ByteView payload, std::size_t fragmentSize) {
    // The reply repeats the data id and protocol id of the request, so a request kept from
    // waitFor() can be answered later.
    const WebSocketNS::Frame frame{request.dataId, request.protocolId, payload};
    m_server->listener().send(request.connection, frame.toBytes(kFrameMask), fragmentSize);
}

void GameServer::sendRaw(ByteView message) {
    m_server->listener().send(latestConnection(), message);
}

void GameServer::hangUp() {
    m_server->listener().hangUp(latestConnection());
}

std::vector<GameServer::Request> GameServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<GameServer::Request> GameServer::requests(ProtocolId id) const {
    std::vector<Request> found = requests();
    std::erase_if(found, [id](const Request& request) { return request.protocolId != id; });
    return found;
}

std::vector<Bytes> GameServer::payloads(ProtocolId id) const {
    std::vector<Bytes> found;
    for (Request& request : requests(id))
        found.push_back(std::move(request.payload));
    return found;
}

// The count starts at 1 and covers all requests since the server began, not since this call: to
// wait for a second one, ask for 2. After a timeout the test is marked failed but goes on with an
// empty request.
GameServer::Request GameServer::waitFor(ProtocolId id, std::size_t count) const {
    if (tickUntil([&] { return requests(id).size() >= count; }))
        return requests(id)[count - 1];
    ADD_FAILURE() << "Request " << count << " of type " << static_cast<int>(id) << " never came";
    return {};
}

bool GameServer::settle() {
    return tickUntil([] { return WebSocketNS::Brenova_WebSocket::getInstance().getPendingCount() == 0; });
}

void GameServer::setScript(ProtocolId id, Script script) {
    const std::lock_guard lock(m_mutex);
    m_scripts[id] = std::move(script);
}

// True keeps the server from answering. After staySilent() and serveAsUsual(id), that id gives
// false and an id without a script gives true.
bool GameServer::intercept(const Request& request) {
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    const auto script = m_scripts.find(request.protocolId);
    if (script == m_scripts.end())
        return m_silent;
    if (script->second)
        script->second(request);
    return script->second != nullptr;
}

// The connection of the last recorded request, or 0 before the first one.
int GameServer::latestConnection() const {
    const std::lock_guard lock(m_mutex);
    return m_requests.empty() ? 0 : m_requests.back().connection;
}

} // namespace test
