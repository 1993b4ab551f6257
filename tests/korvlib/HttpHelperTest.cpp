/*
 * Posts signed forms to a server run by the test and checks what arrives there and what comes
 * back. The fixture sets the signing strings and hooks both events of each helper up to one list
 * of answers, so success and failure are read from the same place. A post needs ticks until its
 * answer arrives, while postSync has it on return.
 */
#include "korvlib/http/HttpHelper.h"

#include "engine/io/HttpClient.h"
#include "korvlib/config/Settings.h"
#include "korvlib/http/HttpClientSync.h"
#include "support/HttpServer.h"
#include "support/Ticks.h"

#include <gmock/gmock.h>

namespace {

using namespace Korvlib;
using test::HttpServer;
using testing::ElementsAre;

struct HttpHelperTest : testing::Test, EventTarget {
    HttpHelperTest() {
        Settings::shared().signingPrefix = "<<<";
        Settings::shared().signingSuffix = ">>>";
    }

    // Nobody holds it but the release pool and its requests.
    HttpHelper& helperFor(std::string url) {
        // The reference is good until the release pool is drained, unless a request has been
        // started by then.
        HttpHelper& helper = *HttpHelper::create(std::move(url));
        helper.successEvent.connect(this, [this](const HttpSuccessData& data) { answers.push_back(data.body); });
        helper.failedEvent.connect(this, [this](const HttpFailedData& data) {
            answers.push_back(std::to_string(data.code) + (data.message.empty() ? "" : " with a message"));
        });
        return helper;
    }

    std::vector<std::string> answers;
};

TEST_F(HttpHelperTest, ASignedPostReachesTheServerAndOutlivesItsCaller) {
    const HttpServer server("welcome");
    helperFor(server.url()).post("1.0.2", "get_items_config", {{"conf_ver", "3"}});
    // From here on the running request alone keeps the helper alive.
    engine::drainReleasePool();
    ASSERT_TRUE(test::tickUntil([&] { return !answers.empty(); }));

    EXPECT_THAT(answers, ElementsAre("welcome"));
    EXPECT_EQ(server.requests().at(0).method, "POST");
    // The body is compared whole, ts included, so the clock has to read 1705320000 here.
    EXPECT_EQ(server.requests().at(0).body,
              "ac=get_items_config&conf_ver=3&ts=1705320000&ver=1.0.2&v=d75bcc332ac125e2fd5bb16f4e033595");
    EXPECT_EQ(engine::HttpClient::shared().timeouts().connectSeconds, 5);
}

TEST_F(HttpHelperTest, ValuesAreEscapedInTheFormButSignedRaw) {
    const HttpServer server("done");
    // Sent unescaped, & and = would split the field and + would be read as a space.
    helperFor(server.url()).postSync("1.0", "rename", {{"name", "a&b=c 澡+"}, {"comment", ""}});
    EXPECT_THAT(answers, ElementsAre("done"));
    EXPECT_EQ(server.requests().at(0).field("name"), "a&b=c 澡+");
    EXPECT_EQ(server.requests().at(0).field("v"), "6f20041b744360d888c2c1a2f6bad43a");
}

TEST_F(HttpHelperTest, AnyOtherOutcomeIsAFailure) {
    const HttpServer server([](const HttpServer::Request&) { return HttpServer::Reply{"gone", 404}; });
    helperFor(server.url()).postSync("1.0", "ping");
    helperFor(test::kUnreachableUrl).postSync("1.0", "ping");
    EXPECT_THAT(answers, ElementsAre("404", "-1 with a message"));
}

TEST(HttpClientSync, AnUnknownMethodFailsWithoutATransfer) {
    const HttpServer server("unseen");
    // Starts as the opposite of what is expected, so a callback that is not called fails the test.
    engine::HttpResponse answer{.succeeded = true, .code = 0};
    HttpClientSync::send({server.url(), engine::HttpMethod::Unknown}, [&](const auto& response) { answer = response; });
    EXPECT_FALSE(answer.succeeded);
    EXPECT_EQ(answer.code, -1);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
