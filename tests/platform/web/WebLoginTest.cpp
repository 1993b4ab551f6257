/*
 * Follows a web login from opening the page to storing the player's id, with a scripted phone
 * recording what is asked of Java. The result arrives through setAuthResult, possibly on another
 * thread, and takes effect in a later frame. The login layer then reports once and leaves the
 * scene, while the authorisation scene only logs what it receives.
 */
#include "platform/web/WebLogin.h"

#include "engine/scene/Director.h"
#include "korvlib/config/Settings.h"
#include "player/GlobalData.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"
#include "support_platform/ScriptedJava.h"

#include <cstdint>
#include <thread>
#include <vector>

namespace {

using java::callbacks::app::setAuthResult;
using testing::ElementsAre;
using testing::IsEmpty;

class WebLoginTest : public test::ScreenTest, public Korvlib::EventTarget {
protected:
    test::ScriptedJava phone;
};

TEST_F(WebLoginTest, OnlyWebAddressesAreOpenedAndOnlyWithAnActivity) {
    // A web address inside another one does not count, nor does a scheme that merely begins with
    // http. Capital letters are accepted, as the next call shows.
    for (const char* url : {"file:///etc/passwd", "javascript:go('http://a')", "--help", "httpx://a", "http", ""}) {
        AppWebView::openWebView(url);
        AppWebView::openWebViewInSystemBrowser(url);
    }
    AppWebView::openWebViewInSystemBrowser("HTTPS://example.org/");
    EXPECT_THAT(phone.takeCalls(), ElementsAre("Brenova.openWebViewInSystemBrowser(HTTPS://example.org/)"));

    // Java is there but has no activity, so neither opening nor closing may reach it.
    phone.define(java::activity::kGetJavaActivity, [](java::Arguments) { return java::ObjectRef(); });
    AppWebView::openWebView("http://example.org/");
    AppWebView::closeWebView();
    EXPECT_THAT(phone.takeCalls(), IsEmpty());
}

TEST_F(WebLoginTest, TheFirstResultDecidesAndOnlyAPositiveIdIsStored) {
    // Differs from the ids in the cases, so an unchanged id always means a refused result.
    constexpr std::uint32_t kOldId = 7;
    const struct {
        const char* userId;
        const char* time;
        // Digits at the start are enough, so "45abc" gives 45. Refused are an empty id or time, an
        // id without digits, zero, a negative one, and 99999999999, which exceeds the 4294967295
        // that 32 bits can hold.
        std::uint32_t uid;
    } cases[] = {{"123", "9", 123},    {"45abc", "9", 45}, {"", "9", kOldId},   {"123", "", kOldId},
                 {"abc", "9", kOldId}, {"0", "9", kOldId}, {"-5", "9", kOldId}, {"99999999999", "9", kOldId}};

    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    for (const auto& [userId, time, uid] : cases) {
        SCOPED_TRACE(userId);
        player.setUid(kOldId);
        std::vector<bool> results;
        LoginWebViewLayer* layer = LoginWebViewLayer::createWithUrl("http://example.org/login");
        layer->loginResultEvent.connect(this, [&results](bool succeeded) { results.push_back(succeeded); });
        scene().addChild(layer);

        // Joined at once, so this result is certain to come before the next one. The 999 must then
        // change nothing, even where the first result was refused.
        std::thread(setAuthResult, userId, time).join();
        setAuthResult("999", "9");
        frames();

        EXPECT_THAT(results, ElementsAre(uid != kOldId));
        EXPECT_EQ(player.getUid(), uid);
        // The layer has removed itself, whether the login succeeded or not.
        EXPECT_THAT(scene().children(), IsEmpty());
        EXPECT_THAT(phone.takeCalls(), ElementsAre("Brenova.openWebView(http://example.org/login)"));
    }
}

TEST_F(WebLoginTest, TheAuthorisationPageOpensAfterHalfASecondAndClosesOnce) {
    Korvlib::Settings::shared().webLoginUrl = "https://example.org/";
    engine::Director::shared().replaceScene(AuthWebViewScene::scene());
    // Checked at 0.4 s and again at 0.6 s, on either side of the half second.
    wait(0.4f);
    EXPECT_THAT(phone.takeCalls(), IsEmpty());
    wait(0.2f);
    EXPECT_THAT(phone.takeCalls(), ElementsAre("Brenova.openWebView(https://example.org/?ac=ostraauth&uid=1)"));

    // The time is passed on as text, so even a word is logged as it came.
    setAuthResult("5", "noon");
    frames();
    EXPECT_TRUE(test::logged("userId: 5, time = noon"));

    // The scene's first child is the AuthWebViewScene itself. The second call below must not reach
    // Java again.
    auto& layer = dynamic_cast<AuthWebViewScene&>(*scene().children().front());
    layer.closeWebView();
    layer.closeWebView();
    EXPECT_THAT(phone.takeCalls(), ElementsAre("Brenova.closeWebView()"));
}

} // namespace
