// The bridge is linked into this program, so that a test can stand on both banks. Java loads it as a built-in library.
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "hosts/jni/JavaApp.h"
#include "korvlib/text/StringHelper.h"
#include "platform/analytics/TextKit.h"
#include "platform/java/DeviceHelper.h"
#include "platform/java/Methods.h"
#include "platform/java/VibrateHelperJni.h"
#include "platform/sdk/KavloSdkWrapper.h"
#include "platform/sdk/MobileMMWrapper.h"
#include "platform/sdk/ShareHelper.h"
#include "platform/web/AppWebView.h"
#include "platform/web/AuthResult.h"
#include "player/UserDataHelper.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <any>
#include <string>
#include <thread>
#include <vector>

extern "C" {

// The suffix marks a library named "bridge" as built in: the machine finds this function in the
// program and opens no file. A built-in library has to answer with version 1.8 or later, which is
// why this is not the ordinary hook.
JNIEXPORT jint JNI_OnLoad_bridge(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

// Each test starts without singletons, so each goes through the library's load hook again.
JNIEXPORT void Java_com_kavlo_brenovastandalone_Probe_reconnect(JNIEnv*, jclass) {
    // The ordinary hook is called by hand, since the machine runs only the one above, and only
    // once. As the call comes from Probe, a FindClass made under it resolves through the app's
    // class loader.
    EXPECT_EQ(JNI_OnLoad(&test::JavaApp::machine(), nullptr), JNI_VERSION_1_4);
}

} // extern "C"

namespace {

using testing::ElementsAre;
using Utils::DeviceHelper;
using Utils::MobileMMWrapper;
using Utils::ShareHelper;

constexpr const char* kProbe = "com/kavlo/brenovastandalone/Probe";
// Chosen to break a careless conversion: the duck is a surrogate pair in Java, and 1LL << 40 does
// not fit in 32 bits.
const Data::KavloUser kDuck{"42", "小鸭🦆", "duck", "token", 1LL << 40, true};

// Being an EventTarget lets the test pass itself as the receiver when it connects to events.
class BridgeTest : public testing::Test, public Korvlib::EventTarget {
protected:
    // The members declared below are initialised before this body runs, so the app is loaded by
    // the time the probe is called.
    BridgeTest() { probe("reconnect"); }

    // This thread never returns to Java, so a local reference that was leaked on it would live for ever.
    void TearDown() override {
        // Empties the record of calls, so that what one test left unread does not turn up in the
        // next.
        takeCalls();
        EXPECT_EQ(java::callStatic<int>({kProbe, "countSurvivors", "()I"}), 0);
        // Comes last, so that complaints about the two calls above are caught as well.
        EXPECT_EQ(test::JavaApp::takeWarnings(), "");
    }

    void probe(const char* method) { app.call("Probe", method, "()V"); }
    // Goes through java::callStatic, the code under test, and not through app.call as probe does.
    // It therefore works only after the reconnect.
    static std::string takeCalls() { return java::callStatic<std::string>({kProbe, "takeCalls", java::kReturnsText}); }
    // Runs one frame in which no time passes.
    static void frame() { engine::Scheduler::shared().tick(0); }

    // The file name without "lib" and ".so" is the suffix of JNI_OnLoad_bridge. Every test gets
    // the same app, so the library is loaded once in the process.
    test::JavaApp& app = test::JavaApp::with("/libbridge.so");
    KavloSdkWrapper& sdk = KavloSdkWrapper::sharedKavloSdkWrapper();
};

TEST_F(BridgeTest, EveryCallReachesItsJavaMethod) {
    // The caller passes only the 6 to order; the 7 in the expected text is this user id, which the
    // wrapper adds.
    Utils::UserDataHelper::getInstance().setUserId(7);
    MobileMMWrapper::order(6);
    VibrateHelperJni::vibrate(80);
    VibrateHelperJni::cancel();
    EXPECT_EQ(takeCalls(), "order[7, 6] vibrate[80] cancel[]");

    ShareHelper::showShareLayer("晋级了🏆", "shot.jpg");
    // The channel crosses as its number, 3 for SinaWB, and the empty last argument shows as
    // nothing after the comma.
    ShareHelper::share(Utils::_ShareType::SinaWB, "来泡澡", "");
    EXPECT_EQ(takeCalls(), "showShareLayer[晋级了🏆, shot.jpg] share[3, 来泡澡, ]");

    AppWebView::openWebView("http://a/");
    AppWebView::closeWebView();
    AppWebView::openWebViewInSystemBrowser("https://b/");
    EXPECT_EQ(takeCalls(), "openWebView[http://a/] closeWebView[] openWebViewInSystemBrowser[https://b/]");

    EXPECT_EQ(sdk.getUser(), Data::KavloUser{});
    sdk.login();
    // No frame runs between the login and this line, so the user has to be there as soon as login
    // returns.
    EXPECT_EQ(sdk.getUser(), kDuck);
    sdk.pay(30);
    sdk.checkUpdate(true);
    sdk.logout();
    EXPECT_EQ(takeCalls(), "login[] pay[30] update[true] logout[]");

    // The two functions named getOSVersion differ: one gives the release, 4.4, and the other the
    // API level, 19.
    EXPECT_THAT((std::vector{DeviceHelper::getResolution(), DeviceHelper::getDeviceId(), DeviceHelper::getConnectType(),
                             DeviceHelper::getOSVersion(), DeviceHelperJni::getOSVersion(),
                             DeviceHelper::getGameVersionName()}),
                ElementsAre("1280x720", "手机📱", "WIFI", "4.4", "19", "1.2.3"));
}

TEST_F(BridgeTest, JavaSeesTheCharactersOfAText) {
    constexpr java::Method kCodePoints{kProbe, "codePoints", "(Ljava/lang/String;)I"};
    // Seven bytes of UTF-8, three UTF-16 units, two characters. NewStringUTF expects a modified
    // UTF-8 without four-byte sequences, so the duck needs a real conversion.
    EXPECT_EQ(java::callStatic<int>(kCodePoints, "澡🦆"), 2);
    // The explicit length keeps what follows the zero byte. 0xFF never occurs in UTF-8, yet it
    // still counts as one character.
    EXPECT_EQ(java::callStatic<int>(kCodePoints, std::string("a\0\xFF", 3)), 3);
}

TEST_F(BridgeTest, WhatIsMissingNullOrThrowsGivesAnEmptyText) {
    // In order: no such class, no such method, a null result, an exception. The exception must
    // also be cleared, because a JNI call made while one is pending would draw a warning and fail
    // TearDown.
    for (const java::Method& method : {java::Method{"com/kavlo/Absent", "nothing", java::kReturnsText},
                                       {kProbe, "absent", java::kReturnsText},
                                       {kProbe, "nothing", java::kReturnsText},
                                       {kProbe, "fail", java::kReturnsText}})
        EXPECT_EQ(java::callStatic<std::string>(method), "") << method.name;

    const auto notAUser = java::callStatic<java::ObjectRef>(java::activity::kGetJavaActivity);
    EXPECT_EQ(java::call<std::string>(notAUser, java::user::kGetUid), "");
}

TEST_F(BridgeTest, AThreadThatJavaDidNotStartFindsTheAppsClasses) {
    // A thread attached from native code has no Java caller, so a plain FindClass there would ask
    // the system class loader, which does not know the app's classes.
    std::thread([] { EXPECT_EQ(DeviceHelper::getConnectType(), "WIFI"); }).join();
}

TEST_F(BridgeTest, TheSdksAnswersArriveOnePerFrame) {
    std::vector<std::string> heard;
    const auto listen = [&](auto& event, std::string name) {
        // The name is copied into the handler because the parameter is gone when listen returns;
        // the list outlives the handler's use and is shared by reference.
        event.connect(this, [&heard, name](const auto& value) { heard.push_back(fmt::format("{} {}", name, value)); });
    };
    // Compares the whole user, so one field lost on the way is heard as "?".
    sdk.onLogin.connect(this, [&](const Data::KavloUser& user) { heard.emplace_back(user == kDuck ? "login" : "?"); });
    listen(sdk.onLoginCancel, "loginCancel");
    listen(sdk.onLogout, "logout");
    listen(sdk.onPaySuccess, "paid");
    listen(sdk.onPayFailed, "failed");
    listen(sdk.onPayCancel, "payCancel");
    listen(sdk.onPayParseJsonError, "unparsed");
    listen(sdk.onUpdate, "update");
    std::vector<std::string> reports;
    analytics::connect(std::make_shared<analytics::TextKit>([&](const std::string& line) { reports.push_back(line); }));

    probe("answerAsSdk");
    // The reports are complete before a frame has run, while the answers themselves still wait in
    // line.
    EXPECT_THAT(reports,
                ElementsAre("DCAccount::logout()", "DCVirtualCurrency::onChargeOnlySuccess(6, CNY, kavlo_sdk)"));
    for (const std::string& expected :
         std::vector<std::string>{"login", "loginCancel false", "logout false", "paid " + localized("pay_success"),
                                  "failed " + localized("pay_failed"), "payCancel false", "unparsed false",
                                  "update true", "update false", "update false", "update false"}) {
        frame();
        // The exchange empties the list each time, so a frame that delivers two answers, or none,
        // fails at its own entry.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(expected));
    }
}

TEST_F(BridgeTest, TheOtherServicesAnswerToo) {
    std::vector<std::string> heard;
    MobileMMWrapper::setResultHandler([&](MobileMMWrapper::Result result, const std::string& text) {
        heard.push_back((result == MobileMMWrapper::Result::Paid ? "paid " : "failed ") + text);
    });
    engine::NotificationCenter::shared().addObserver(this, "authRequestCallback", [&](const std::any& payload) {
        // The cast throws unless the payload holds exactly an AuthResult.
        const auto result = std::any_cast<AuthResult>(payload);
        heard.push_back(result.userId + " at " + result.time);
    });
    ShareHelper::shareInstance().shareSuccessEvent.connect(
        this, [&](Utils::_ShareType channel) { heard.push_back(fmt::format("shared {}", static_cast<int>(channel))); });

    probe("answerAsOtherServices");
    probe("exit");
    // These two reach their handler without a frame. The authorisation and the share do not, and
    // are heard only after the one below.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("paid 成功🎉", "failed "));
    EXPECT_EQ(takeCalls(), "isFirstPurchase[true]");
    EXPECT_TRUE(test::logged("packageName: com.example.bath"));

    frame();
    EXPECT_THAT(heard, ElementsAre("42 at 正午", "shared 3"));
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

} // namespace
