// The road and the sweep: a damaged install, one missing file at a time, must never end the game.
#include "dev/commands/Commands.h"
#include "dev/game/Game.h"
#include "dev/game/Road.h"
#include "dev/offscreen/AssetOverlay.h"
#include "engine/io/Files.h"
#include "korvlib/config/JsonWriter.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace dev {

namespace fs = std::filesystem;

namespace {

constexpr auto kLongestRun = std::chrono::seconds(300);
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr std::size_t kLogExcerpt = 2000; // The characters of a failed run's log that are printed.

// The assets that the road looked for and that the install holds.
class AssetList {
public:
    void note(std::string_view path) {
        const std::lock_guard lock(m_mutex);
        m_paths.emplace(fs::path(path).lexically_normal().string());
    }

    void write(const fs::path& file) {
        const fs::path baked = engine::files::assetFolderOfProgram();
        std::ofstream out(file);
        const std::lock_guard lock(m_mutex);
        for (const std::string& path : m_paths) {
            std::error_code ignored;
            if (fs::is_regular_file(baked / path, ignored))
                out << path << '\n';
        }
    }

private:
    std::mutex m_mutex;
    std::set<std::string> m_paths;
};

// One play of the road. Its log holds what the game wrote to standard error, and its summary the road's own line, so
// that the log names the missing file only where the game did.
struct Run {
    std::string file; // Left out; empty for the whole road.
    fs::path log;
    fs::path summary;
    pid_t pid = 0;
    std::chrono::steady_clock::time_point start;
    int status = 0;
    bool hung = false;
};

pid_t spawn(const std::vector<std::string>& arguments, const Run& run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.summary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + self);
    return pid;
}

std::vector<std::string> roadArguments(const Options& options) {
    return {"brenova-dev", "road",
            "--seed",      std::to_string(options.seed),
            "--size",      fmt::format("{}x{}", options.size.width, options.size.height)};
}

std::string readAll(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Runs them, at most `jobs` at once, each until it ends or is too long. `extra` gives a run's own arguments.
void runAll(std::vector<Run>& runs, const Options& options, std::size_t jobs,
            const std::function<std::vector<std::string>(const Run&)>& extra) {
    std::size_t next = 0;
    std::vector<Run*> running;
    while (next < runs.size() || !running.empty()) {
        while (running.size() < jobs && next < runs.size()) {
            Run& run = runs[next++];
            auto arguments = roadArguments(options);
            std::ranges::move(extra(run), std::back_inserter(arguments));
            run.pid = spawn(arguments, run);
            run.start = std::chrono::steady_clock::now();
            running.push_back(&run);
        }
        std::this_thread::sleep_for(kPoll);
        std::erase_if(running, [](Run* run) {
            if (!run->hung && std::chrono::steady_clock::now() - run->start > kLongestRun) {
                run->hung = true;
                kill(run->pid, SIGKILL);
            }
            return waitpid(run->pid, &run->status, WNOHANG) == run->pid;
        });
    }
}

// What became of a run.
struct Verdict {
    bool survived = false; // It ended by itself, and well.
    bool named = false;    // Its log names the missing file.
    std::string reached;   // As the road printed it: "result", or "main menu" where the story did not open.
    std::string fault;     // Empty when the run went as it should.
};

std::string reachedIn(const std::string& summary) {
    constexpr std::string_view kKey = R"("reached":")";
    const std::size_t start = summary.rfind(kKey);
    if (start == std::string::npos)
        return "nowhere";
    const std::size_t from = start + kKey.size();
    return summary.substr(from, summary.find('"', from) - from);
}

Verdict judge(const Run& run, const std::string& log) {
    Verdict verdict;
    verdict.survived = !run.hung && WIFEXITED(run.status) && WEXITSTATUS(run.status) == EXIT_SUCCESS;
    verdict.named = !run.file.empty() && log.find(run.file) != std::string::npos;
    verdict.reached = reachedIn(readAll(run.summary));
    if (run.hung)
        verdict.fault = "it did not end";
    else if (WIFSIGNALED(run.status))
        verdict.fault = fmt::format("it died of signal {}", WTERMSIG(run.status));
    else if (!verdict.survived)
        verdict.fault = fmt::format("it ended with status {}", WEXITSTATUS(run.status));
    else if (log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos)
        verdict.fault = "a sanitizer reported a fault";
    else if (!run.file.empty() && !verdict.named)
        verdict.fault = "the log does not name the file";
    return verdict;
}

// The road's assets whose paths hold one of the filters, all of them without filters. A filter that holds none would
// make the sweep smaller unnoticed.
std::vector<std::string> chosen(const std::vector<std::string>& files, const std::vector<std::string>& filters) {
    if (filters.empty())
        return files;
    const auto holds = [](const std::string& file, const std::string& filter) {
        return file.find(filter) != std::string::npos;
    };
    std::vector<std::string> chosen;
    for (const std::string& file : files) {
        if (std::ranges::any_of(filters, [&](const std::string& filter) { return holds(file, filter); }))
            chosen.push_back(file);
    }
    for (const std::string& filter : filters) {
        if (std::ranges::none_of(files, [&](const std::string& file) { return holds(file, filter); }))
            throw std::runtime_error(fmt::format("no asset of the road holds \"{}\"", filter));
    }
    return chosen;
}

} // namespace

int road(const Options& options, const RoadOptions& how) {
    const Setup setup(options);
    std::optional<TemporaryFolder> assets;
    if (!how.without.empty()) {
        assets.emplace("assets");
        overlayAssets(assets->path());
        if (!fs::remove(assets->path() / how.without))
            throw std::runtime_error("there is no asset " + how.without);
    }
    AssetList looked;
    if (!how.assetList.empty())
        engine::files::setAssetObserver([&looked](std::string_view path) { looked.note(path); });

    Leg reached = Leg::Launch;
    {
        Game game(options.size);
        reached = playRoad(game);
    }
    engine::files::setAssetObserver({});
    if (!how.assetList.empty())
        looked.write(how.assetList);

    Korvlib::JsonWriter json;
    json.beginObject().member("without", how.without).member("reached", std::string(nameOf(reached))).endObject();
    fmt::print("{}\n", json.text());
    return EXIT_SUCCESS;
}

int sweep(const Options& options, std::size_t jobs, const std::vector<std::string>& filters) {
    TemporaryFolder logs("sweep");
    const fs::path listFile = logs.path() / "assets";
    std::vector<Run> whole{{.log = logs.path() / "whole.log", .summary = logs.path() / "whole.json"}};
    runAll(whole, options, 1, [&](const Run&) { return std::vector<std::string>{"--list-assets", listFile.string()}; });
    const Verdict wholeVerdict = judge(whole.front(), readAll(whole.front().log));
    if (!wholeVerdict.fault.empty() || wholeVerdict.reached != nameOf(Leg::Result)) {
        logs.keep();
        throw std::runtime_error(
            fmt::format("the road does not reach the {} with every file there ({}); see {}", nameOf(Leg::Result),
                        wholeVerdict.fault.empty() ? "it stopped at the " + wholeVerdict.reached : wholeVerdict.fault,
                        whole.front().log.string()));
    }

    std::vector<std::string> files;
    std::istringstream list(readAll(listFile));
    for (std::string file; std::getline(list, file);)
        files.push_back(file);
    std::vector<Run> runs;
    for (const std::string& file : chosen(files, filters)) {
        const fs::path stem = logs.path() / std::to_string(runs.size());
        runs.push_back({.file = file, .log = fs::path(stem).concat(".log"), .summary = fs::path(stem).concat(".json")});
    }
    runAll(runs, options, std::max<std::size_t>(jobs, 1), [](const Run& run) {
        return std::vector<std::string>{"--without", run.file};
    });

    int survived = 0;
    int named = 0;
    int failed = 0;
    std::map<std::string, int> reached;
    for (const Run& run : runs) {
        const std::string log = readAll(run.log);
        const Verdict verdict = judge(run, log);
        ++reached[verdict.reached];
        survived += verdict.survived;
        named += verdict.named;
        if (verdict.fault.empty())
            continue;
        ++failed;
        Korvlib::JsonWriter line;
        line.beginObject().member("file", run.file).member("fault", verdict.fault);
        line.member("log", log.substr(0, kLogExcerpt)).member("logFile", run.log.string()).endObject();
        fmt::print("{}\n", line.text());
    }

    Korvlib::JsonWriter json;
    json.beginObject().member("files", static_cast<int>(files.size())).member("runs", static_cast<int>(runs.size()));
    json.member("survived", survived).member("named", named).member("failed", failed);
    json.key("reached").beginObject();
    for (const auto& [leg, count] : reached)
        json.member(leg, count);
    json.endObject();
    if (failed > 0) {
        logs.keep();
        json.member("logs", logs.path().string());
    }
    json.endObject();
    fmt::print("{}\n", json.text());
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
