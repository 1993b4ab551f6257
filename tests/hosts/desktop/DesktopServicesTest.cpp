/*
 * Checks what the desktop host does when the game asks for a payment, a web page, a share, an
 * analytics event or facts about the device. The fixture connects the services with a callback
 * that records opened links in `heard`. The payment test adds its own answers to the same list, so
 * one comparison covers which callbacks ran and in what order.
 */
#include "hosts/desktop/DesktopServices.h"

#include "engine/scene/Director.h"
#include "korvlib/text/StringHelper.h"
#include "platform/analytics/LogHelper.h"
#include "platform/java/DeviceHelper.h"
#include "platform/sdk/KavloSdkWrapper.h"
#include "platform/sdk/MobileMMWrapper.h"
#include "platform/sdk/ShareHelper.h"
#include "platform/web/AppWebView.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using Utils::MobileMMWrapper;

class DesktopServicesTest : public testing::Test, public Korvlib::EventTarget {
protected:
    DesktopServicesTest() {
        // The callback holds the fixture's address. Each test has a fixture of its own and so
        // connects again, to its own list.
        desktop::connectServices([this](const std::string& url) { heard.push_back(url); });
    }

    std::vector<std::string> heard;
};

TEST_F(DesktopServicesTest, NoPaymentSucceeds) {
    MobileMMWrapper::setResultHandler([this](MobileMMWrapper::Result result, const std::string& text) {
        EXPECT_EQ(result, MobileMMWrapper::Result::Failed);
        heard.push_back(text);
    });
    KavloSdkWrapper& sdk = KavloSdkWrapper::sharedKavloSdkWrapper();
    sdk.onLoginCancel.connect(this, [this] { heard.emplace_back("cancelled"); });
    // Connected so that a success would be noticed: "paid" must be absent from the list below.
    sdk.onPaySuccess.connect(this, [this] { heard.emplace_back("paid"); });

    MobileMMWrapper::order(6);
    sdk.pay(6);
    test::tickFor(1);
    EXPECT_THAT(heard, ElementsAre(localized("pay_unavailable"), "cancelled"));
}

TEST_F(DesktopServicesTest, LinksGoToTheBrowserAndTheRestToTheLog) {
    AppWebView::openWebViewInSystemBrowser("https://example.org/?a=$(b)");
    Utils::ShareHelper::share(Utils::_ShareType::WeiXin, "hello", "");
    Utils::LogHelper::onEvent("skip_story");

    // The link must arrive unchanged. A shell would have expanded `$(b)`.
    EXPECT_THAT(heard, ElementsAre("https://example.org/?a=$(b)"));
    EXPECT_TRUE(test::logged("share on channel 1: hello"));
    EXPECT_TRUE(test::logged("DCEvent::onEvent(skip_story)"));
}

TEST_F(DesktopServicesTest, KnowsTheDevice) {
    engine::Director::shared().setFrameSize({1024, 768});
    EXPECT_EQ(Utils::DeviceHelper::getResolution(), "1024x768");
    EXPECT_THAT(Utils::DeviceHelper::getDeviceId(), testing::StartsWith("Linux "));
    EXPECT_NE(Utils::DeviceHelper::getConnectType(), "");
}

} // namespace
