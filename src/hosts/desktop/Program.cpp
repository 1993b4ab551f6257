#include "hosts/desktop/Program.h"

#include "engine/scene/Director.h"
#include "hosts/desktop/DesktopServices.h"
#include "hosts/desktop/FramePacer.h"
#include "hosts/desktop/Input.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/StartError.h"
#include "hosts/desktop/Window.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

namespace desktop {

namespace {

constexpr double kIdleInterval = 0.1;

void runFrames(Window& window) {
    engine::Director& director = engine::Director::shared();
    Input input(window);
    FramePacer pacer;
    while (!director.hasEnded()) {
        const float seconds = pacer.awaitFrame(director.isAnimating() ? director.frameInterval() : kIdleInterval);
        input.poll();
        if (director.isAnimating()) {
            director.runFrame(seconds);
            window.present();
        }
    }
    // On a phone, an app always passes through the background on its way out, and the game saves there.
    director.enterBackground();
}

} // namespace

int run(int argc, const char* const* argv, const ApplicationFactory& makeApplication) {
    std::signal(SIGPIPE, SIG_IGN); // A server that hangs up is an error to handle, not the end of the game.

    std::optional<Window> window;
    int status = EXIT_SUCCESS;
    try {
        if (const std::optional<Options> options = Options::parse(argc, argv)) {
            options->apply();
            window.emplace(options->size, options->fullscreen);
            connectServices();
            std::unique_ptr<engine::Application> application = makeApplication();
            const engine::Application& game = *application; // The director owns it until it shuts down.
            if (!engine::Director::shared().launch(std::move(application)))
                throw StartError("the game could not be launched");
            runFrames(*window);
            if (std::string why = game.whyNotStarted(); !why.empty())
                throw StartError(why);
        }
    } catch (const StartError& error) {
        fmt::print(stderr, "brenova: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    engine::Director::shutDown();
    return status;
}

} // namespace desktop
