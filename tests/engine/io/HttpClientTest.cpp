/*
 * Sends requests through the one shared client to small servers started in each test, and checks
 * what comes back. The answer arrives through a callback while the test ticks, so fetch turns that
 * into a plain call that the cases can compare. The last test holds a server silent to show that
 * one hanging request blocks neither another request nor a restart.
 */
#include "engine/io/HttpClient.h"

#include "support/HttpServer.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

#include <gmock/gmock.h>

#include <future>
#include <optional>
#include <thread>

namespace {

using namespace engine;
using test::HttpServer;

HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    // The sender's thread id is taken as the callback is made, so the check inside proves that the
    // answer is handed over on the thread that sent, not on one of the client's own.
    HttpClient::shared().send(std::move(request), [&, caller = std::this_thread::get_id()](HttpResponse response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        answer = std::move(response);
    });
    EXPECT_TRUE(test::tickUntil([&] { return answer.has_value(); }));
    return answer.value_or(HttpResponse());
}

TEST(HttpClient, CarriesHeadersAndBytesBothWays) {
    const std::string bytes("a\0b", 3);
    const HttpServer server([](const HttpServer::Request& request) {
        return HttpServer::Reply{request.body, 200, {"Seen: " + request.headers.at("referer")}};
    });
    const HttpResponse response = fetch({server.url(), HttpMethod::Post, {"Referer:home"}, bytes});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, bytes);
    EXPECT_THAT(response.headers, testing::HasSubstr("Seen: home"));
}

TEST(HttpClient, OnlyStatus200OverHttpSucceeds) {
    const std::string secret = "file://" + test::writeFile("secret", "secret").string();
    const HttpServer server([&](const HttpServer::Request& request) -> HttpServer::Reply {
        if (request.target == "/moved" || request.target == "/trap")
            return {"", 302, {"Location: " + (request.target == "/trap" ? secret : "/")}};
        return {request.method, request.target == "/" ? 200 : 404};
    });
    // A code of -1 means that no answer was accepted, and an error text is expected just then: a
    // 404 has none. A redirected Get or Delete ends at "/" with 200, while a Post stays at its
    // 302.
    const struct {
        std::string url;
        HttpMethod method;
        int code;
        std::string body;
    } cases[] = {
        {server.url(), HttpMethod::Put, 200, "PUT"},         {server.url("/absent"), HttpMethod::Get, 404, "GET"},
        {server.url("/moved"), HttpMethod::Get, 200, "GET"}, {server.url("/moved"), HttpMethod::Delete, 200, "DELETE"},
        {server.url("/moved"), HttpMethod::Post, 302, ""},   {server.url("/trap"), HttpMethod::Get, -1, ""},
        {server.url(), HttpMethod::Unknown, -1, ""},         {secret, HttpMethod::Get, -1, ""},
        {test::kUnreachableUrl, HttpMethod::Get, -1, ""},    {"", HttpMethod::Get, -1, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        const HttpResponse response = fetch({expected.url, expected.method});
        EXPECT_EQ(response.code, expected.code);
        EXPECT_EQ(response.succeeded, expected.code == 200);
        EXPECT_EQ(response.body, expected.body);
        EXPECT_EQ(response.error.empty(), expected.code != -1);
    }
}

TEST(HttpClient, ASilentServerHoldsUpNeitherOtherRequestsNorTheEnd) {
    std::promise<void> release;
    const HttpServer silent([&](const HttpServer::Request&) {
        release.get_future().wait();
        return HttpServer::Reply();
    });
    HttpClient::shared().send({silent.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The request must have reached the silent server first, or the next fetch would not prove
    // that the two overlap.
    EXPECT_TRUE(test::tickUntil([&] { return !silent.requests().empty(); }));

    const HttpServer prompt("here");
    EXPECT_EQ(fetch({prompt.url()}).body, "here");
    test::restart();
    // Released after the restart, so that the first request is still unanswered while the restart
    // runs.
    release.set_value();
}

} // namespace
