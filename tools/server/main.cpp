// brenova-server: a stand-in for the game's server, so that the online paths run on one machine.

#include "engine/io/Files.h"
#include "korvlib/config/Settings.h"
#include "server/service/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

// Blocked before any thread starts, so that only sigwait() sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    const Korvlib::Settings defaults;
    server::Server::Options options{defaults.gameServerPort, ".", defaults.frameMask};

    CLI::App app("Brenova's local server. It listens on loopback only, and runs until it is interrupted.");
    app.add_option("--port", options.port, "The port for WebSocket and HTTP; 0 picks a free one")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "The folder that holds the players")->capture_default_str();
    app.add_option("--frame-mask", options.frameMask, "As in the game's settings")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    engine::files::setAssetFolder(engine::files::assetFolderOfProgram());
    try {
        server::Server server(options);

        // Whoever started the server reads the port from this line.
        fmt::print("Listening on 127.0.0.1:{}\n", server.listener().port());
        std::fflush(stdout);

        int signal = 0;
        sigwait(&stopSignals, &signal);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brenova-server: {}\n", error.what());
        return 1;
    }
}
