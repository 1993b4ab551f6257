/*
 * Exercises the calls between the game and the Java side of Android in both directions. Calls to
 * Java are made here with no Java side set up, so they must fall back to defaults. Callbacks from
 * Java are started on threads of their own, as they may come from any, and their effect is then
 * looked for on the test's thread. The screenshot test needs no Java and checks the saved file.
 */
#include "engine/io/Files.h"
#include "platform/java/DeviceHelper.h"
#include "platform/sdk/KavloSdkWrapper.h"
#include "platform/sdk/MobileMMWrapper.h"
#include "platform/sdk/ShareHelper.h"
#include "platform/web/AppWebView.h"
#include "player/UserDataHelper.h"
#include "support/ScreenTest.h"
#include "support/Ticks.h"
#include "support_platform/ScriptedJava.h"

#include <thread>

namespace {

using Utils::DeviceHelper;
using Utils::ShareHelper;

TEST(Bridges, WithoutAJavaSideEveryCallGivesItsDefault) {
    Utils::MobileMMWrapper::order(6);
    AppWebView::openWebViewInSystemBrowser("http://example.org/");
    EXPECT_EQ(DeviceHelper::getDeviceId(), "");
    EXPECT_EQ(DeviceHelper::getPlatformName(), "Android");
    EXPECT_FALSE(KavloSdkWrapper::sharedKavloSdkWrapper().getUser().loggedIn);
}

TEST(Bridges, TheFirstPurchaseCanBeAskedAboutWhileItIsBeingStored) {
    Utils::UserDataHelper& stored = Utils::UserDataHelper::getInstance();
    EXPECT_TRUE(java::callbacks::billing::isFirstPurchase());

    // Spins until it sees the purchase, so join returns only if the value written on this thread
    // becomes visible on the other.
    std::jthread asking([] {
        while (java::callbacks::billing::isFirstPurchase())
            std::this_thread::yield();
    });
    stored.setPurchased(true);
    asking.join();
    EXPECT_TRUE(stored.getPurchased());
}

TEST(Bridges, AShareSuccessIsFiredOnTheUiThread) {
    Korvlib::EventTarget listener;
    std::thread::id firedOn;
    // Until the event fires, firedOn is the id of no thread, so the wait below cannot end too
    // early.
    ShareHelper::shareInstance().shareSuccessEvent.connect(&listener, [&](Utils::_ShareType channel) {
        EXPECT_EQ(channel, Utils::_ShareType::Tencent);
        firedOn = std::this_thread::get_id();
    });

    // Declared after the listener and therefore joined before the listener is destroyed.
    const std::jthread javaThread(java::callbacks::share::onShareSuccess, 2);
    EXPECT_TRUE(test::tickUntil([&] { return firedOn == std::this_thread::get_id(); }));
}

class ScreenshotTest : public test::ScreenTest {};

TEST_F(ScreenshotTest, IsAnUprightJpegThatReplacesAnOlderOne) {
    // Whatever the name says.
    ShareHelper::screenShotScene("shot.png");
    // Fills the lower half only. Rows of the image count from the top, so red belongs at row 600
    // and black at row 40. The first shot was taken without the layer, so red also proves that the
    // file was replaced.
    add<engine::ColorLayer>(test::kRed, engine::Size{960, 320});
    ShareHelper::screenShotScene("shot.png");

    const std::string bytes = engine::files::read((engine::files::dataFolder() / "shot.png").string()).value();
    // The two bytes that start a JPEG file.
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8"));
    const engine::Image image = engine::Image::decode(bytes).value();
    EXPECT_EQ(image.size(), (engine::PixelSize{960, 640}));
    EXPECT_THAT(image.at(480, 600), test::Near(test::kRed));
    EXPECT_THAT(image.at(480, 40), test::Near(engine::kBlack));

    EXPECT_THROW(ShareHelper::screenShotScene(""), std::exception);
}

} // namespace
