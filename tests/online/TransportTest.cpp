/*
 * Checks the WebSocket client against a listener on a loopback port that echoes what it hears. The
 * delegate methods write each callback into one list of strings, so a test compares the whole
 * order of events at once. Network events reach that list while the test ticks the scheduler,
 * whereas close() reports directly; a test can therefore let events pile up and then look at them
 * one by one.
 */
#include "engine/core/Scheduler.h"
#include "online/transport/WebSocket.h"
#include "online/transport/WsUrl.h"
#include "server/service/Listener.h"
#include "support/HttpServer.h"
#include "support/Ticks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <latch>
#include <thread>

using namespace WebSocketNS;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Transport : public testing::Test, public WebSocket::Delegate {
protected:
    void onOpen(WebSocket&) override { events.emplace_back("open"); }
    void onClose(WebSocket&) override { events.emplace_back("close"); }

    void onMessage(WebSocket&, const WebSocket::Data& data) override {
        events.emplace_back(data.bytes.begin(), data.bytes.end());
    }

    void onError(WebSocket&, WebSocket::ErrorCode code) override {
        events.push_back(fmt::format("error {}", static_cast<int>(code)));
    }

    // A failed ASSERT returns from this helper only, and the calling test continues.
    void connectTo(int port) { ASSERT_TRUE(socket.init(*this, fmt::format("ws://127.0.0.1:{}", port))); }
    // The count is the total since the test began, not the number of new events, and more than
    // that may have come.
    bool hear(std::size_t count) {
        return test::tickUntil([&] { return events.size() >= count; });
    }

    // Sends every message back, and hangs up after "bye".
    static void echo(server::Listener& listener, server::ConnectionId connection, ByteView message) {
        listener.send(connection, message);
        if (std::string(message.begin(), message.end()) == "bye")
            listener.hangUp(connection);
    }

    // Port 0 lets the system choose a free port. The socket is declared last so that it is
    // destroyed first, while the list it reports into still exists.
    server::Listener peer{0, {echo}};
    std::vector<std::string> events;
    WebSocket socket;
};

TEST(WsUrl, IsTakenApart) {
    // The fields are host, port, path and whether the address is secure. A missing path becomes
    // "/" and a missing port 80 for ws; a colon after the first slash belongs to the path, as in
    // "/a:1".
    EXPECT_EQ(WsUrl::parse("ws://host:8998"), (WsUrl{"host", 8998, "/", false}));
    EXPECT_EQ(WsUrl::parse("wss://host:443/a/b"), (WsUrl{"host", 443, "/a/b", true}));
    EXPECT_EQ(WsUrl::parse("ws://host/a:1"), (WsUrl{"host", 80, "/a:1", false}));
}

TEST_F(Transport, DeliversABurstOneEventPerFrameAndTheCloseLast) {
    connectTo(peer.port());
    ASSERT_TRUE(hear(1));
    for (const char* text : {"a", "b", "bye"})
        socket.send(text);
    // Sleeping without ticking lets the three echoes and the close queue up undelivered. The state
    // turns to Closed without a tick, which shows that the whole burst has arrived.
    for (int waited = 0; socket.getReadyState() != ReadyState::Closed && waited < 10'000; ++waited)
        std::this_thread::sleep_for(1ms);

    // One tick hands over one event, so the count goes from 2 to 4 for "a", "b" and "bye", and the
    // close comes fifth.
    for (std::size_t heard = 2; heard <= 4; ++heard) {
        engine::Scheduler::shared().tick(0);
        EXPECT_EQ(events.size(), heard);
    }
    ASSERT_TRUE(hear(5));
    // Closing a socket that has already reported its close must not add a second one.
    socket.close();
    EXPECT_THAT(events, ElementsAre("open", "a", "b", "bye", "close"));
}

TEST_F(Transport, DropsWhatIsSentBeforeItIsOpen) {
    // If this were queued instead of dropped, its echo would come before "in time".
    socket.send("early");
    connectTo(peer.port());
    ASSERT_TRUE(hear(1));
    socket.send("in time");
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(events, ElementsAre("open", "in time"));
}

TEST_F(Transport, FindsAHostByItsName) {
    socket.init(*this, fmt::format("ws://localhost:{}", peer.port()));
    ASSERT_TRUE(hear(1));
    EXPECT_THAT(events, ElementsAre("open"));
}

TEST_F(Transport, SecureAddressNeverFallsBackToPlainText) {
    // The peer speaks plain WebSocket on this port, so the secure handshake cannot succeed and
    // "open" must not appear.
    socket.init(*this, fmt::format("wss://127.0.0.1:{}", peer.port()));
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(events, ElementsAre("error 1", "close"));
}

TEST_F(Transport, ClosesAtOnceAndSaysNothingAfterwards) {
    connectTo(peer.port());
    ASSERT_TRUE(hear(1));
    socket.send("unheard");
    socket.close();
    // No tick has run since close(), so the event must come from within that call. The ticks after
    // it give the echo of "unheard" a chance to turn up wrongly.
    EXPECT_THAT(events, ElementsAre("open", "close"));
    test::tickFor(1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Transport, ClosesAtAnyMomentOfConnecting) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        WebSocket hasty;
        hasty.init(*this, fmt::format("ws://127.0.0.1:{}", peer.port()));
        // The delays run from 0 to 1960 microseconds, so the close meets different stages of
        // connecting. Nothing ticks in this loop, hence one "close" per attempt and no "open".
        std::this_thread::sleep_for(attempt * 40us);
        hasty.close();
        EXPECT_EQ(hasty.getReadyState(), ReadyState::Closed);
    }
    EXPECT_EQ(events, std::vector<std::string>(50, "close"));
}

TEST_F(Transport, RefusalIsOneErrorAndThenTheClose) {
    // The test relies on nothing listening on port 1. The further ticks would reveal a second
    // error or close.
    connectTo(1);
    ASSERT_TRUE(hear(2));
    test::tickFor(1);
    EXPECT_THAT(events, ElementsAre("error 1", "close"));
}

TEST_F(Transport, PeerThatSpeaksNoWebSocketIsARefusal) {
    const test::HttpServer web("hello");
    connectTo(web.port());
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(events, ElementsAre("error 1", "close"));
}

TEST_F(Transport, UnansweredAttemptTimesOutWithoutAnError) {
    // The handler blocks on this latch, so the upgrade request stays unanswered. It is declared
    // before the server because the handler refers to it.
    std::latch release(1);
    const test::HttpServer mute([&](const test::HttpServer::Request&) {
        release.wait();
        return test::HttpServer::Reply{};
    });
    const auto start = std::chrono::steady_clock::now();
    socket.setConnectTimeOut(200ms);
    connectTo(mute.port());

    // This and the checks below are EXPECTs, since an early return would skip the count_down and
    // leave the handler waiting.
    EXPECT_TRUE(hear(1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_THAT(events, ElementsAre("close"));
    release.count_down();
}

} // namespace
