/*
 * Answers the calls that the game makes to Java with handlers that run on the desktop.
 * connectServices fills one StandInSide through the three define functions and then connects it,
 * and the analytics kit after it. Constants are worked out once, during that set-up, while the
 * other handlers run when their method is called.
 */
#include "hosts/desktop/DesktopServices.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "korvlib/text/StringHelper.h"
#include "platform/analytics/TextKit.h"
#include "platform/java/Callbacks.h"
#include "platform/java/Methods.h"
#include "platform/java/StandInSide.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <variant>

namespace desktop {

namespace {

namespace fs = std::filesystem;
using java::Arguments;

// Throws std::bad_variant_access if the argument at `index` is not a string.
const std::string& textAt(Arguments arguments, std::size_t index) {
    return std::get<std::string>(arguments[index]);
}

// The first adapter whose state reads "up" decides, in whatever order the folder lists them.
// Loopback usually reads "unknown" and so does not count. If the folder cannot be opened, the loop
// has nothing to visit and the answer is "NONE".
std::string connectType() {
    std::error_code ignored;
    for (const fs::path& adapter : fs::directory_iterator("/sys/class/net", ignored)) {
        std::string state;
        if (std::ifstream(adapter / "operstate") >> state; state == "up")
            return fs::exists(adapter / "wireless", ignored) ? "WIFI" : "ETHERNET";
    }
    return "NONE";
}

void defineDevice(java::StandInSide& side) {
    utsname system{};
    uname(&system);
    side.defineConstant(java::device::kGetDevicesName, fmt::format("{} {}", system.sysname, system.machine));
    side.defineConstant(java::device::kGetOSVersion, std::string(system.release));
    side.defineConstant(java::device::kGetOSVersionName, fmt::format("{} {}", system.sysname, system.release));
    side.defineConstant(java::device::kGetGameVersionName, BRENOVA_VERSION);
    // The connection and the frame size can change while the game runs, so these two are looked up
    // at the time of the call instead of being constants.
    side.define(java::device::kGetConnectType, [](Arguments) { return connectType(); });
    side.define(java::device::kGetResolution, [](Arguments) {
        const engine::Size frame = engine::Director::shared().frameSize();
        return fmt::format("{}x{}", frame.width, frame.height);
    });

    side.define(java::vibrator::kVibrate,
                [](Arguments arguments) { engine::log::debug("vibrate: {} ms", std::get<int>(arguments[0])); });
    side.define(java::vibrator::kCancel, [](Arguments) { engine::log::debug("vibrate: cancelled"); });
}

void defineActivity(java::StandInSide& side, const LinkOpener& openLink) {
    side.defineConstant(java::activity::kGetJavaActivity, std::make_shared<java::Object>());
    // The handlers outlive this call, so they hold a copy of `openLink` and not the reference.
    for (const java::Method& method : {java::activity::kOpenWebView, java::activity::kOpenWebViewInSystemBrowser})
        side.define(method, [openLink](Arguments arguments) { openLink(textAt(arguments, 0)); });

    side.define(java::activity::kShowShareLayer, [](Arguments arguments) {
        engine::log::debug("share: {} {}", textAt(arguments, 0), textAt(arguments, 1));
    });
    side.define(java::activity::kShare, [](Arguments arguments) {
        engine::log::debug("share on channel {}: {} {}", std::get<int>(arguments[0]), textAt(arguments, 1),
                           textAt(arguments, 2));
    });
}

// The outcome is reported through the callbacks before the handler returns, so the game must be
// ready for it while it is still inside its own call. The text of a failed order is looked up at
// that moment.
void definePayment(java::StandInSide& side) {
    side.define(java::billing::kOrder,
                [](Arguments) { java::callbacks::billing::onPayFailed(localized("pay_unavailable")); });
    side.define(java::sdk::kLogin, [](Arguments) { java::callbacks::sdk::onLoginCancel(); });
    side.define(java::sdk::kUpdate, [](Arguments) { java::callbacks::sdk::onUpdate(false); });
}

} // namespace

// A failure goes to the log only; the caller is not told.
void openInSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::log::warning("No browser could be opened: {}", SDL_GetError());
}

void connectServices(const LinkOpener& openLink) {
    const auto side = std::make_shared<java::StandInSide>();
    defineDevice(*side);
    defineActivity(*side, openLink);
    definePayment(*side);
    java::connect(side);

    analytics::connect(std::make_shared<analytics::TextKit>(
        [](const std::string& line) { engine::log::debug("analytics: {}", line); }));
}

} // namespace desktop
