/*
 * Plays the chosen stages one after another, each with its own setup and game, and prints a result
 * line for each. Errors reach the exit status through one path: a log sink counts them, including
 * the exceptions that are caught and logged here.
 */
#include "dev/commands/Commands.h"
#include "dev/game/AutoPlayer.h"
#include "dev/game/Stages.h"
#include "engine/core/Log.h"
#include "korvlib/config/JsonWriter.h"

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace dev {

using Data::StageInfo;
namespace log = engine::log;

namespace {

std::vector<StageInfo> stagesNamed(const std::string& name) {
    std::vector<StageInfo> stages;
    for (int round = 0; round < StageInfo::kRoundCount; ++round) {
        for (int section = 0; section < StageInfo::kSectionCount; ++section) {
            const StageInfo stage{round, section};
            // Ever stages are left out of a run of everything, but can still be asked for by name.
            if (name.empty() ? !stage.isEverStage() : stage.getName() == name)
                stages.push_back(stage);
        }
    }
    if (stages.empty())
        throw std::runtime_error("there is no stage " + name);
    return stages;
}

void playStage(const Options& options, const AutoplayOptions& how, StageInfo stage) {
    // Declared before the game, so it is destroyed after it.
    const Setup setup(options);
    Game game(options.size);
    game.launchEmpty();
    openStage(game, stage);

    AutoPlayer player(game, {how.pace, how.idle});
    if (how.draw)
        player.afterFrame = [&game] { game.screenshot(); };
    const AutoPlayer::Result result = player.play();

    Korvlib::JsonWriter json;
    json.beginObject().member("stage", stage.getName()).member("won", result.won).member("score", result.score);
    json.member("seconds", std::lround(result.seconds)).endObject();
    fmt::print("{}\n", json.text());
    // Sends the line out at once, so it is not lost in a buffer if a later stage ends the process.
    std::fflush(stdout);
}

} // namespace

int autoplay(const Options& options, const AutoplayOptions& how) {
    // An unknown name throws here, before the log is changed.
    const std::vector<StageInfo> stages = stagesNamed(how.stage);

    std::atomic<int> errors = 0;
    log::setThreshold(log::Level::Error);
    log::setSink([&errors](log::Level level, std::string_view) { errors += level == log::Level::Error; });
    for (const StageInfo stage : stages) {
        try {
            playStage(options, how, stage);
        } catch (const std::exception& error) {
            // Logging also counts the failure, and the loop goes on to the next stage. A result
            // with "won" false does not by itself change the exit status.
            log::error("{}: {}", stage.getName(), error.what());
        }
    }
    // The sink refers to the local counter, so it must be gone before this returns.
    log::setSink({});
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
