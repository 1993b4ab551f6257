/*
 * Follows both ways to log in: alone against the local server, and with an account checked over
 * HTTP before the player is fetched from the game server. Account answers come from small HTTP
 * servers made by the tests, game answers from the fixture's server, either real or scripted. The
 * tests then look at the journal, the stored user or player, and the exact bytes that were sent.
 */
#include "korvlib/config/Settings.h"
#include "online/clients/ClientTest.h"
#include "online/clients/LoginClients.h"
#include "player/User.h"
#include "player/UserDataHelper.h"
#include "support/HttpServer.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

#include <algorithm>

using namespace Model;
using namespace test;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// Tells whether the part occurs as one unbroken run anywhere in the bytes, so a test need not know
// the layout around it.
bool holds(const Bytes& bytes, const Bytes& part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

class Login : public ClientTest {
protected:
    void logInAt(const std::string& url) {
        Korvlib::Settings::shared().accountServiceUrl = url;
        auto* client = make<UserClient>();
        watch(client->playerInfoEvent);
        // The user name and token contain characters with a meaning in a form; unescaped,
        // "a&uid=1" would add a second uid field.
        client->postLogin(7, "p9", "a&uid=1", "Ann Lee", "s3cret+/=");
        // Waits for the client to be freed and leaves the journal untouched for the caller to
        // take.
        EXPECT_TRUE(tickUntil([&] { return livingClients == 0; }));
    }

    void logInAlone() {
        auto* client = make<UserStandAloneClient>();
        watch(client->loginEvent);
        client->postLogin();
        // The event is expected for refused logins too, so callers have to look at the user to see
        // what came of it.
        EXPECT_EQ(outcome(), "event");
    }

    Data::User& user = Data::User::getInstance();
};

TEST_F(Login, TheLocalServerGivesAnIdAndDiamondsOnceAndRanksTheName) {
    logInAlone();
    const int id = user.getUid();
    // The second login sends the id stored by the first, so the server knows the player and grants
    // nothing more; the total stays at 50.
    logInAlone();
    EXPECT_NE(id, 0);
    EXPECT_EQ(user.getUid(), id);
    EXPECT_EQ(user.getDiamond(), 50);

    Utils::UserDataHelper::getInstance().setStageScore(0, 0, 1200);
    Data::StructWorldRankResponse rank;
    auto* client = make<UserStandAloneClient>();
    keep(client->worldRankEvent, rank);
    // The name has to be sent before the rank is asked for, because the server lists only named
    // players.
    client->postChangeName("Ann");
    client->postWorldRank();
    // Called only to wait: the rank is filled in by the time it returns.
    outcome();
    EXPECT_EQ(user.getName(), "Ann");
    ASSERT_THAT(rank.ranks, SizeIs(1));
    EXPECT_EQ(rank.ranks[0].score, 1200);
}

TEST_F(Login, ARefusedOrTruncatedReplyKeepsTheStoredId) {
    user.setUid(77);
    // A refusal that still carries an id and diamonds, a success without data, and a success with
    // two of the id's four bytes. None of them may change the user.
    for (const Bytes& reply : {wire(0_u8, 5_u32, 30_u32), wire(1_u8), wire(1_u8, 5_u16)}) {
        server.reply(ProtocolId::Login, reply);
        logInAlone();
        EXPECT_EQ(user.getUid(), 77);
        EXPECT_EQ(user.getDiamond(), 0);
    }
}

TEST_F(Login, AnAcceptedFormFetchesThatPlayer) {
    const HttpServer accounts(R"({"result": 1, "uid": 1234})");
    server.reply(ProtocolId::PlayerInfo, wire(1_u8));
    logInAt(accounts.url());

    EXPECT_EQ(outcome(), "event");
    ASSERT_THAT(accounts.requests(), SizeIs(1));
    EXPECT_THAT(accounts.requests()[0].body,
                StartsWith("ac=ostraoriginal&username=a%26uid%3D1&access_token=s3cret%2B%2F%3D&device_type=2"
                           "&device_name=Test%20phone&nickname=Ann%20Lee&uid=7&uidostra=p9&ts="));
    // The id given by the account service, 1234, replaces the 7 that was sent in the form.
    const Bytes request = server.waitFor(ProtocolId::PlayerInfo).payload;
    EXPECT_TRUE(holds(request, wire(1234_u32)));
    EXPECT_FALSE(logged("s3cret"));
}

TEST_F(Login, AnyOtherAnswerShowsOneTipAndLogsOut) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"result": 0, "message": "Banned"})", "hide Banned guest"},
        {R"({"result": 0})", "hide loginFailed guest"},
        {R"({"result": "1", "uid": 5})", "hide loginFailed guest"},
        // Accepted, but for no player that there can be.
        {R"({"result": 1})", "hide loginFailed guest"},
        {R"({"result": 1, "uid": 0})", "hide loginFailed guest"},
        {R"({"result": 1, "uid": "1234"})", "hide loginFailed guest"},
        {R"({"result": 1, "uid": -5})", "hide loginFailed guest"},
        {R"({"result": 1, "uid": 12.5})", "hide loginFailed guest"},
        {R"({"result": 1, "uid": 4294967296})", "hide loginFailed guest"},
        {R"({"result": 1, "uid": [1234]})", "hide loginFailed guest"},
        {"<html>", "hide loginFailed guest"},
    };
    // A message from the service is shown as it is, otherwise the general login tip. Numbers in
    // strings are not converted, and 4294967296 is one more than 32 bits can hold.
    for (const auto& [answer, expected] : cases) {
        const HttpServer accounts(answer);
        logInAt(accounts.url());
        EXPECT_EQ(outcome(), expected) << answer;
    }

    logInAt(kUnreachableUrl);
    // The text for a failed connection is not fixed, but there must be one between hiding the tips
    // and logging out.
    EXPECT_THAT(outcome(), testing::MatchesRegex("hide .+ guest"));
    // Neither the table above nor the failed connection may lead to a request to the game server.
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_FALSE(logged("s3cret"));
}

TEST_F(Login, APlayerWithoutAnIdIsGivenOneFirst) {
    player.setUid(0);
    // The new id, 4321, is used for the request that follows. As that one is refused, the player
    // still has id 0 at the end.
    server.reply(ProtocolId::NewPlayer, wire(1_u8, 4321_u32));
    server.reply(ProtocolId::PlayerInfo, wire(0_u8));
    make<UserClient>()->postGetPlayerInfo();

    EXPECT_EQ(outcome(), "failed");
    const Bytes request = server.waitFor(ProtocolId::PlayerInfo).payload;
    EXPECT_TRUE(holds(request, wire(4321_u32)));
    EXPECT_EQ(player.getUid(), 0U);
}

TEST_F(Login, TheWebLoginAddressEscapesTheDeviceId) {
    Korvlib::Settings::shared().accountServiceUrl = "https://accounts.test/";
    EXPECT_EQ(UserClient::getLoginUrl(),
              "https://accounts.test/?ac=ostraauth&uid=7&device_type=2&device_id=Test%20phone");
}

TEST_F(Login, OnlyWholeSessionsOfTenSecondsAreReported) {
    server.reply(ProtocolId::AppOpenClose, wire(1_u8));
    // In order: 9 seconds, no opening time, no closing time, exactly 10 seconds, and a close
    // before the opening. The last two are reported, the others are not.
    for (const auto& [opened, closed] : {std::pair{1000U, 1009U}, {0, 1010}, {1000, 0}, {1000, 1010}, {1000, 999}}) {
        player.setOpenTime(opened);
        player.setCloseTime(closed);
        make<UserClient>()->postOpenClosePackage();
        // Both times are cleared whether or not a report was sent, so the same session cannot be
        // reported again.
        EXPECT_EQ(player.getOpenTime() + player.getCloseTime(), 0U);
    }
    EXPECT_EQ(outcome(), "");
    EXPECT_THAT(server.payloads(ProtocolId::AppOpenClose),
                ElementsAre(wire(7_u32, 1000_u32, 1010_u32), wire(7_u32, 1000_u32, 999_u32)));
}

} // namespace
