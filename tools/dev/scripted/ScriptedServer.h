// The real local server, in process on a free port, with the game's settings pointed at it. It remembers every request,
// and answers as brenova-server does until its owner scripts something else:
//
//     ScriptedServer server(folder);
//     server.reply(ProtocolId::BuyCoin, wire(1_u8, 900_u32, 40_u32));
//     client->postBuyCoin(10);
//     ASSERT_TRUE(server.settle());
//     EXPECT_THAT(server.payloads(ProtocolId::BuyCoin), ElementsAre(wire(7_u32, 10_u32)));
//
// Waiting runs frames that take no game time (see tickUntil), so a slow machine causes no time-outs.
#pragma once

#include "dev/scripted/Wire.h"
#include "online/protocol/ProtocolId.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace server {
class Server;
}

namespace dev {

using WebSocketNS::ProtocolId;

class ScriptedServer {
public:
    static constexpr std::uint16_t kFrameMask = 0x5AC3;

    struct Request {
        int connection = 0; // Counted from 1.
        std::uint8_t dataId = 0;
        ProtocolId protocolId{};
        Bytes payload;
    };

    // The players are kept in `folder`, so a later server there knows them.
    explicit ScriptedServer(const std::filesystem::path& folder);
    ~ScriptedServer();

    // Again, after the singletons have ended.
    void configure() const;

    std::uint16_t port() const;

    // What happens to requests of one type from now on. The delay is real time.
    void reply(ProtocolId id, Bytes payload, std::chrono::milliseconds delay = {});
    void staySilent(ProtocolId id);
    void hangUpOn(ProtocolId id);
    void serveAsUsual(ProtocolId id);

    // For every type that has no script of its own.
    void staySilent();

    // Replies by hand, to a request that was met with silence.
    void answer(const Request& request, ByteView payload, std::size_t fragmentSize = 0);

    // New connections stay unopened, their handshakes unanswered, until the release. The whole server waits with them.
    void holdHandshakes();
    void releaseHandshakes();

    // To the connection of the latest request.
    void sendRaw(ByteView message);
    void hangUp();

    // In the order of arrival.
    std::vector<Request> requests() const;
    std::vector<Request> requests(ProtocolId id) const;
    std::vector<Bytes> payloads(ProtocolId id) const;

    // Runs frames until the `count`th request of the type has come, and gives it. Throws if it does not.
    Request waitFor(ProtocolId id, std::size_t count = 1) const;

    // Runs frames until the game has no request pending. False after ten real seconds.
    [[nodiscard]] static bool settle();

private:
    using Script = std::function<void(const Request&)>;

    void setScript(ProtocolId id, Script script);
    bool intercept(const Request& request);
    int latestConnection() const;

    mutable std::mutex m_mutex;
    std::map<ProtocolId, Script> m_scripts;
    bool m_silent = false;
    std::vector<Request> m_requests;
    std::vector<std::jthread> m_delays;

    std::mutex m_gateMutex;
    std::condition_variable m_gateOpened;
    bool m_gateClosed = false;

    std::unique_ptr<server::Server> m_server;
};

} // namespace dev
