/*
 * Measures starting, loading and memory by running the real game. Start time is taken over whole
 * child processes: this program runs itself with the start command, once with the game and once
 * with only a GL surface. The campaign is played through by the automatic player, while a hook
 * after each frame times the loading and draws now and then. Growth is the difference in resident
 * memory between two points of a long series of restarts.
 */
#include "dev/commands/bench/Measures.h"
#include "dev/game/AutoPlayer.h"
#include "dev/game/Stages.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Typeface.h"
#include "rules/RegularGame.h"
#include "screens/stage/result/GameResultLayer.h"
#include "screens/stage/scene/GameScene.h"

#include <GLES2/gl2.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace dev {

using namespace engine;
using Controller::GameScene;
using Controller::SceneManager;

namespace {

constexpr int kPlainSection = 2; // One that no tutorial opens.

double residentMegabytes() {
    double pages = 0;
    // The second field of statm is the resident size in pages; the first, the total size, is read
    // into the same variable and overwritten.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value of the process's whole life and never
    // falls, so anything heavier run earlier in the same process would count too.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void draw() {
    Director::shared().draw();
    glFinish();
}

void runStartCommand(std::string what) {
    std::string program = "/proc/self/exe";
    std::string command = "start";
    const std::array<char*, 4> arguments{program.data(), command.data(), what.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The child is waited for only if it was spawned. A status other than 0 covers both a failing
    // exit code and death by a signal.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("cannot start the " + what);
}

Data::GameStartData startOf(int round) {
    return {Data::StageInfo{round, kPlainSection}};
}

} // namespace

int start(const Options& options, bool withGame) {
    if (withGame) {
        const Setup setup(options);
        engine::files::checkAhead(engine::kTextFont); // As the game's host does, while it makes its window.
        Game game(options.size);
        game.launch();
        draw();
    } else {
        const OffscreenSurface surface(options.size);
    }
    return EXIT_SUCCESS;
}

double measureStartRatio() {
    constexpr int kRounds = 9;
    return ratioOf([] { runStartCommand("game"); }, [] { runStartCommand("context"); }, kRounds);
}

CampaignCosts measureCampaign(const Options& options) {
    // Frames between choosing a stage and playing it are each drawn and timed. Of the others, one in this many is
    // drawn: often enough for every picture shown to be decoded and uploaded, as it is on a screen.
    constexpr int kPlayedFramesPerDrawing = 30;
    constexpr float kResultSeconds = 2;

    const Setup setup(options);
    Game game(options.size);
    CampaignCosts costs;
    bool loading = false;
    int played = 0;
    game.afterFrame = [&](double stepMilliseconds) {
        if (loading) {
            costs.longestLoadMilliseconds =
                std::max(costs.longestLoadMilliseconds, stepMilliseconds + millisecondsOf(draw));
            // Looked at after the frame is timed, so the frame in which the stage begins to run
            // still counts as loading.
            loading = !(game.isAt<GameScene>() && game.get<GameScene>().getGame().isRunning());
        } else if (++played % kPlayedFramesPerDrawing == 0) {
            draw();
        }
    };

    showFirstRound(game);
    // Set before the stage is chosen, so that the frames run by the choosing itself are timed.
    loading = true;
    chooseStage(game, 0);
    for (Data::StageInfo stage;; stage = stage.nextStage()) {
        if (!AutoPlayer(game, {}).play().won)
            throw std::runtime_error("the automatic player lost " + stage.getName());
        if (!game.waitUntil([&] { return game.find<UI::GameResultLayer>() != nullptr; }))
            throw std::runtime_error("the result of " + stage.getName() + " did not come");
        game.wait(kResultSeconds);
        if (!stage.hasNextStage())
            break;
        loading = true;
        followNextButton(game);
    }
    // The hook refers to locals declared after the game, which are destroyed before it, so it is
    // removed first.
    game.afterFrame = {};
    costs.peakMegabytes = peakMegabytes();
    return costs;
}

double measureRestartGrowth(const Options& options) {
    constexpr int kWarmUp = 10;
    constexpr int kRestarts = 100;

    const Setup setup(options);
    Game game(options.size);
    game.launchEmpty();
    const auto restart = [&](int times) {
        for (; times > 0; --times) {
            SceneManager::sharedSceneManager().replaceScene(Controller::GameScene::create(startOf(0)));
            game.settle();
            skipOpening(game);
            game.wait(3);
            draw();
        }
        return residentMegabytes();
    };
    // The first 10 restarts fill caches that are kept anyway; only what the next 100 add is
    // reported. With 180 MB here and 181.5 MB at the end, the growth is 1.5, and it can be
    // negative if memory was given back.
    const double warm = restart(kWarmUp);
    return restart(kRestarts) - warm;
}

} // namespace dev
