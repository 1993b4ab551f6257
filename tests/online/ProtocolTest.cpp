/*
 * Runs the client protocol against a game server owned by the fixture and follows requests through
 * replies, time-outs, lost connections and shutdown. A request is built by send, which hooks its
 * three events up to one list before the protocol gets it; the server is told how to behave, and
 * ticks carry the traffic until a condition holds. A package ends with one result or one error and
 * then one finished, except at shutdown, where the error is left out.
 */
#include "korvlib/config/Settings.h"
#include "korvlib/text/StringHelper.h"
#include "online/packages/AccountPackages.h"
#include "online/protocol/Brenova_WebSocket.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"
#include "support_online/GameServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace WebSocketNS;
using namespace test;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ProtocolId kRequest = ProtocolId::ChangeName;

class Protocol : public testing::Test, public Korvlib::EventTarget {
protected:
    static Brenova_WebSocket& protocol() { return Brenova_WebSocket::getInstance(); }

    // Sends a request whose events are noted under its name.
    engine::Ref<ChangeNamePackage> send(const std::string& name) {
        // The caller may drop the returned reference: the protocol keeps the package alive while
        // it is pending.
        auto package = engine::makeRef<ChangeNamePackage>(1, name);
        package->resultEvent.connect(this, [this, name](const Data::StructChangeNameResponse& reply) {
            events.push_back(fmt::format("{} result {}{}", name, reply.status, reply.name));
        });
        package->errorEvent.connect(this, [this, name](const ErrorData& error) {
            EXPECT_EQ(error.message, localized("connect_outtime"));
            events.push_back(fmt::format("{} error {}", name, static_cast<int>(error.code)));
        });
        package->finishedEvent.connect(this, [this, name] { events.push_back(name + " finished"); });
        protocol().send(package);
        return package;
    }

    GameServer server;
    std::vector<std::string> events;
};

TEST_F(Protocol, QueuedRequestsKeepTheirOrderAndRepliesFindThemByDataIdAlone) {
    server.staySilent();
    const auto first = send("a");
    send("b");
    GameServer::Request second = server.waitFor(kRequest, 2);
    EXPECT_THAT(server.payloads(kRequest), ElementsAre(wire(1_u32, "a"), wire(1_u32, "b")));

    // The second request is answered first and under another protocol id, yet the reply reaches b.
    // The empty payload sent for a reads as status 0 and no name.
    second.protocolId = ProtocolId::Lottery;
    server.answer(second, wire(1_u8, "B"));
    server.answer(server.requests().front(), {});
    ASSERT_TRUE(server.settle());
    EXPECT_THAT(events, ElementsAre("b result 1B", "b finished", "a result 0", "a finished"));
    EXPECT_EQ(first->referenceCount(), 1);
}

TEST_F(Protocol, DataIdsWrapFrom255To1) {
    // Settling after 250 requests frees their ids, so the wrap displaces nothing.
    for (const int batch : {250, 10}) {
        for (int sent = 0; sent < batch; ++sent)
            send("a");
        ASSERT_TRUE(server.settle());
    }
    const std::vector<GameServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 260u);
    // Id 0 is left out: index 254 has 255, and index 255 has 255 - 254 = 1.
    for (std::size_t index = 0; index < requests.size(); ++index)
        EXPECT_EQ(requests[index].dataId, index < 255 ? index + 1 : index - 254);
}

TEST_F(Protocol, PackageWhoseIdIsNeededAgainFailsAndLeavesTheQueue) {
    // The connection cannot open before all are sent, so the first is displaced while its frame still waits.
    server.staySilent();
    server.holdHandshakes();
    send("oldest");
    // That makes 256 requests for 255 ids: the last one needs id 1 again and pushes out the
    // oldest.
    for (int sent = 0; sent < 255; ++sent)
        send("a");
    EXPECT_FALSE(protocol().isConnect());
    EXPECT_THAT(events, ElementsAre("oldest error 1", "oldest finished"));
    EXPECT_EQ(protocol().getPendingCount(), 255u);

    server.releaseHandshakes();
    EXPECT_TRUE(tickUntil([&] { return server.requests().size() >= 255; }));
    EXPECT_THAT(server.payloads(kRequest), testing::Each(wire(1_u32, "a")));
    EXPECT_EQ(server.requests().size(), 255u);
}

TEST_F(Protocol, LargeFragmentedReplyArrivesWhole) {
    server.staySilent();
    std::string name;
    // Digits that change along the text make a lost or swapped fragment visible. It ends just
    // above 60,000 bytes, which its own 16-bit length can still count.
    while (name.size() < 60'000)
        name += std::to_string(name.size());
    send("a");

    // More than the length field can count: it is compared as 16 bits.
    server.answer(server.waitFor(kRequest), wire(1_u8, name, Bytes(40'000, 0)), 9'999);
    ASSERT_TRUE(server.settle());
    EXPECT_TRUE(events == (std::vector<std::string>{"a result 1" + name, "a finished"}));
}

TEST_F(Protocol, ShortMismatchedAndUnsolicitedFramesAreDropped) {
    server.staySilent();
    send("a");
    const GameServer::Request request = server.waitFor(kRequest);
    const auto length = [](int bytes) { return low16(bytes ^ GameServer::kFrameMask); };

    // In turn: half a length, no data id, half a protocol id, a length of 5 with 4 bytes behind
    // it, and an id that nobody waits for.
    const std::pair<Bytes, const char*> frames[] = {
        {wire(0_u8), "parseVerifyData fail"},
        {wire(length(0)), "parseDataId fail"},
        {wire(length(2), request.dataId, 8_u8), "parseProtocolData fail"},
        {wire(length(5), request.dataId, 2102_u16, 1_u8), "Invalid data"},
        {wire(length(4), 99_u8, 2102_u16, 1_u8), "data id 99"},
    };
    for (const auto& frame : frames) {
        server.sendRaw(frame.first);
        EXPECT_TRUE(tickUntil([&] { return logged(frame.second); })) << frame.second;
    }
    EXPECT_THAT(events, IsEmpty());

    // The bad frames have not used up the request: its data id still gets an answer.
    server.sendRaw(wire(length(4), request.dataId, 2102_u16, 2_u8));
    ASSERT_TRUE(server.settle());
    EXPECT_THAT(events, ElementsAre("a result 2", "a finished"));
}

TEST_F(Protocol, SilentServerBringsHeartbeatsAndThenErrorOne) {
    server.staySilent();
    send("a");
    const GameServer::Request request = server.waitFor(kRequest);

    // No heartbeat has gone out after 4 seconds. The request is still waiting at 98 and has failed
    // by 100.5.
    tickFor(4);
    EXPECT_EQ(protocol().getPendingCount(), 1u);
    tickFor(94);
    EXPECT_THAT(events, IsEmpty());
    tickFor(2.5f);
    EXPECT_THAT(events, ElementsAre("a error 1", "a finished"));

    // The unanswered heartbeats stay pending, and bring no further ones.
    tickFor(200);
    EXPECT_EQ(protocol().getPendingCount(), 16u);
    EXPECT_THAT(server.waitFor(ProtocolId::HeartTick, 16).payload, IsEmpty());

    // An answer that comes after the failure finds no package: it is logged and brings no event.
    server.answer(request, wire(1_u8));
    ASSERT_TRUE(tickUntil([] { return logged("data id 1"); }));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Protocol, OneTimeOutIsCountedPerTick) {
    server.staySilent();
    for (const char* name : {"a", "b", "c"})
        send(name);
    server.waitFor(kRequest, 3);
    // Three requests of the same age bring one heartbeat here, not three.
    tickFor(7);
    EXPECT_EQ(protocol().getPendingCount(), 3u + 1);
    tickFor(3);
    EXPECT_EQ(protocol().getPendingCount(), 3u + 2);
}

TEST_F(Protocol, DelayedReplyIsOvertaken) {
    server.reply(kRequest, wire(1_u8, "late"), 1h);
    send("a");
    // The server settles on its reply when a request arrives, so a must be there before the next
    // reply is set.
    server.waitFor(kRequest);
    server.reply(kRequest, wire(1_u8, "soon"), 20ms);
    send("b");
    ASSERT_TRUE(tickUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("b result 1soon", "b finished"));
}

TEST_F(Protocol, EveryWayOfLosingTheConnectionFailsAllThatIsPendingOnce) {
    Korvlib::Settings& settings = Korvlib::Settings::shared();
    // Sends two requests, loses the connection in the given way and ticks on for ten seconds,
    // which would show an error reported twice. The list must be empty right after sending, so
    // even a refused connection is not reported from inside send.
    const auto expectBothFail = [&](const char* way, const std::function<void()>& lose) {
        events.clear();
        send("a");
        send("b");
        EXPECT_THAT(events, IsEmpty()) << way;
        lose();
        ASSERT_TRUE(server.settle()) << way;
        tickFor(10);
        EXPECT_THAT(events, ElementsAre("a error 1", "a finished", "b error 1", "b finished")) << way;
    };

    server.staySilent();
    expectBothFail("dropped", [&] {
        server.waitFor(kRequest, 2);
        server.hangUp();
    });
    expectBothFail("disconnected", [&] {
        // The count runs from the start of the test: 2 requests from the first way and 2 now, on a
        // second connection opened for them.
        EXPECT_EQ(server.waitFor(kRequest, 4).connection, 2);
        protocol().disconnect();
    });
    settings.gameServerPort = 1;
    expectBothFail("refused", [] {});
    settings.gameServerHost.clear();
    expectBothFail("no server set", [] {});
}

TEST_F(Protocol, ListenerThatSendsFromItsErrorGetsANewConnection) {
    server.hangUpOn(kRequest);
    // Runs beside the listener that send connected. The new request is made while the error of a
    // is still being reported, so a finishes before b has its result.
    send("a")->errorEvent.connect(this, [&] {
        server.reply(kRequest, wire(1_u8));
        send("b");
    });
    ASSERT_TRUE(server.settle());
    EXPECT_THAT(events, ElementsAre("a error 1", "a finished", "b result 1", "b finished"));
    EXPECT_EQ(server.requests().back().connection, 2);
}

TEST_F(Protocol, ShutdownFinishesWhatIsPendingWithoutAnError) {
    server.staySilent();
    const auto package = send("a");
    engine::Ref<ChangeNamePackage> late;
    package->finishedEvent.connect(this, [&] { late = send("b"); });
    server.waitFor(kRequest);
    // The finished event of a sends b in the middle of the shutdown. That package has to be
    // finished too, and both must be released by the protocol, which leaves the test's own
    // references.
    restart();
    EXPECT_THAT(events, ElementsAre("a finished", "b finished"));
    EXPECT_EQ(package->referenceCount(), 1);
    EXPECT_EQ(late->referenceCount(), 1);
}

} // namespace
