/*
 * Runs a real server inside the test and talks to it over loopback, by WebSocket for the game
 * protocol and by HTTP for the banners. The fixture's constructor starts a server and connects;
 * ask() then sends one framed request and ticks until onMessage has stored the answer. Calling
 * start() again replaces the server but keeps its data folder, which is how tests check what
 * outlives a restart.
 */
#include "server/service/Server.h"

#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "online/transport/WebSocket.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"
#include "support_online/Wire.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace WebSocketNS;
using namespace test;
using testing::HasSubstr;

namespace {

// A refusal is the status byte 0 and nothing more, so comparing the whole payload also proves that
// no data follows it.
const Bytes kRefused{0};

// Talks to the server in raw frames, with a mask of 0.
class LocalServer : public testing::Test, public WebSocket::Delegate {
protected:
    LocalServer() { start(); }

    void start() {
        // The socket goes first because emplace destroys the old server. The folder is the same on
        // each call, so the new server finds what the old one stored.
        socket.reset();
        server.emplace(server::Server::Options{.dataFolder = scratchFolder() / "server"});
        connect();
    }

    void connect() {
        socket.emplace();
        socket->init(*this, fmt::format("ws://127.0.0.1:{}", server->listener().port()));
        EXPECT_TRUE(tickUntil([&] { return socket->getReadyState() == ReadyState::Open; }));
    }

    Bytes ask(std::uint16_t protocolId, const Bytes& payload) {
        // The length counts what follows its own two bytes: the byte 9, the two-byte protocol id
        // and the payload. A payload of 4 bytes gives 7.
        const auto length = [](const Bytes& bytes) { return static_cast<std::uint16_t>(bytes.size() + 3); };
        // Without this an earlier answer would end the wait at once and be taken for the new one.
        reply.reset();
        socket->send(wire(length(payload), 9_u8, protocolId, payload));
        if (!tickUntil([&] { return reply.has_value(); }))
            return wire("no reply");
        // The header is five bytes long. Building the frame again from the rest and comparing it
        // checks the length and the id of the reply in every test that asks.
        Bytes answer(reply->begin() + 5, reply->end());
        EXPECT_EQ(*reply, wire(length(answer), 9_u8, protocolId, answer));
        return answer;
    }

    Bytes logIn(std::uint32_t id) { return ask(2101, wire(id, 2_u8, "Android", "phone", "960x640", "wifi")); }

    engine::HttpResponse get(std::string_view target) {
        std::optional<engine::HttpResponse> response;
        engine::HttpClient::shared().send({fmt::format("http://127.0.0.1:{}{}", server->listener().port(), target)},
                                          [&](const engine::HttpResponse& got) { response = got; });
        EXPECT_TRUE(tickUntil([&] { return response.has_value(); }));
        // After a timeout the test goes on with a default response instead of reading an empty
        // optional.
        return response.value_or(engine::HttpResponse{});
    }

    void onOpen(WebSocket&) override {}
    void onMessage(WebSocket&, const WebSocket::Data& data) override { reply = data.bytes; }
    void onClose(WebSocket&) override {}
    void onError(WebSocket&, WebSocket::ErrorCode) override {}

    // Members are destroyed in reverse, so the socket goes before the reply that onMessage writes
    // to and before the server.
    std::optional<server::Server> server;
    std::optional<Bytes> reply;
    std::optional<WebSocket> socket;
};

TEST_F(LocalServer, LoginGivesANewIdAndItsDiamondsOnceAcrossRestarts) {
    // The answer is the status, the id and the diamonds granted by this login. Id 0 asks for a new
    // player; the unknown 777 is not adopted but gets the next id, 2, with its own 50.
    EXPECT_EQ(logIn(0), wire(1_u8, 1_u32, 50_u32));
    EXPECT_EQ(logIn(1), wire(1_u8, 1_u32, 0_u32));
    start();
    EXPECT_EQ(logIn(1), wire(1_u8, 1_u32, 0_u32));
    EXPECT_EQ(logIn(777), wire(1_u8, 2_u32, 50_u32));
}

TEST_F(LocalServer, WorldRankListsTheNamedPlayersBestFirst) {
    // The answer is the status, the number of entries, the entries and the asker's own place,
    // where 0 means not listed. This score of 10 comes before player 1 exists and leaves no trace
    // below.
    EXPECT_EQ(ask(2104, wire(1_u32, 10_u32)), wire(1_u8, 0_u8, 0_u8));
    for (int player = 0; player < 3; ++player)
        logIn(0);
    // Quotes, a semicolon and dashes have to come back unchanged, as plain text.
    const std::string sly = "'); DROP TABLE players; --";
    EXPECT_EQ(ask(2102, wire(1_u32, "小明")), wire(1_u8, "小明"));
    EXPECT_EQ(ask(2102, wire(2_u32, sly)), wire(1_u8, sly));

    EXPECT_EQ(ask(2104, wire(2_u32, 500_u32)), wire(1_u8, 2_u8, sly, 500_u32, "小明", 0_u32, 1_u8));
    start();
    // Player 1 rises from 0 to 300 and stays second to the stored 500. Player 3 then reports 900
    // but has no name, so the list stays as it is and the place is 0.
    EXPECT_EQ(ask(2104, wire(1_u32, 300_u32)), wire(1_u8, 2_u8, sly, 500_u32, "小明", 300_u32, 2_u8));
    EXPECT_EQ(ask(2104, wire(3_u32, 900_u32)), wire(1_u8, 2_u8, sly, 500_u32, "小明", 300_u32, 0_u8));
}

TEST_F(LocalServer, AcceptsReportsAndHeartbeatsAndRefusesTheRest) {
    logIn(0);
    EXPECT_EQ(ask(1603, wire(0_u32, 1_u8, 0x0200_u16, 1_u8)), Bytes{1});
    EXPECT_EQ(ask(1903, {}), Bytes{1});

    // In turn: two ids that are not served, two payloads that end too early, a player who does not
    // exist, an empty name and one that is too long.
    EXPECT_EQ(ask(1209, wire(1_u32)), kRefused);
    EXPECT_EQ(ask(9999, {}), kRefused);
    EXPECT_EQ(ask(2101, wire(0_u16)), kRefused);
    EXPECT_EQ(ask(2104, wire(1_u32)), kRefused);
    EXPECT_EQ(ask(2102, wire(2_u32, "Nobody")), kRefused);
    EXPECT_EQ(ask(2102, wire(1_u32, "")), kRefused);
    EXPECT_EQ(ask(2102, wire(1_u32, std::string(1000, 'x'))), kRefused);
}

TEST_F(LocalServer, SurvivesMalformedMessages) {
    // The last of these announces 9 bytes but carries 3. The next request uses the same
    // connection, so none of them may close it.
    for (const Bytes& message : {Bytes{}, Bytes{0}, Bytes{0, 0}, Bytes{0, 2, 1, 8}, Bytes{0, 9, 1, 8, 0x35}})
        socket->send(message);
    socket->send("not a frame");
    EXPECT_EQ(ask(1903, {}), Bytes{1});

    // An oversized message costs the sender its connection, while the server goes on and accepts
    // the next one.
    socket->send(Bytes(1'000'000, 0xFF));
    ASSERT_TRUE(tickUntil([&] { return socket->getReadyState() == ReadyState::Closed; }));
    connect();
    EXPECT_EQ(ask(1903, {}), Bytes{1});
}

TEST_F(LocalServer, ServesTheBannersAndNothingElse) {
    useScratchAssets();
    engine::files::checkAgainstList(false);
    const std::string picture(300'000, 'p');
    writeFile("image/big_bar_map/AD2.png", picture);
    writeFile("secret.txt", "secret");

    // Comparing inside EXPECT_TRUE keeps a failure from printing two bodies of 300,000 bytes.
    EXPECT_TRUE(get("/image/big_bar_map/AD2.png").body == picture);
    EXPECT_THAT(get("/?ac=ad_redirect&link=begin").body, HasSubstr("AD1.png"));
    EXPECT_THAT(get("/?ac=ad_redirect&link=end").body, HasSubstr("AD2.png"));
    // %2e%2e is an escaped "..", which would lead from image to the existing secret.txt.
    for (const char* target : {"/", "/secret.txt", "/image/%2e%2e/secret.txt", "/?ac=get_pets_config"})
        EXPECT_EQ(get(target).code, 404) << target;
}

TEST_F(LocalServer, SaysSoWhenItsPortIsTaken) {
    EXPECT_THROW(server::Server({server->listener().port(), scratchFolder()}), std::runtime_error);
}

} // namespace
