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

fs::path makeTemporaryFolder(std::string_view kind) {
    std::string name = fs::temp_directory_path() / fmt::format("brenova-{}-XXXXXX", kind);
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder like " + name);
    return name;
}

// Removes its folder at the end.
struct TemporaryFolder {
    explicit TemporaryFolder(std::string_view kind) : path(makeTemporaryFolder(kind)) {}
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    const fs::path path;
};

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

struct Run {
    std::string file;
    fs::path log;
    pid_t pid = 0;
    std::chrono::steady_clock::time_point start;
    int status = 0;
    bool hung = false;
};

pid_t spawn(const std::vector<std::string>& arguments, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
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

// Runs them, at most `jobs` at once, each until it ends or is too long.
void runAll(std::vector<Run>& runs, const Options& options, std::size_t jobs) {
    std::size_t next = 0;
    std::vector<Run*> running;
    while (next < runs.size() || !running.empty()) {
        while (running.size() < jobs && next < runs.size()) {
            Run& run = runs[next++];
            auto arguments = roadArguments(options);
            arguments.insert(arguments.end(), {"--without", run.file});
            run.pid = spawn(arguments, run.log);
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

// Empty when the run went as it should: it ended by itself, with no report of a fault, and named the file.
std::string faultOf(const Run& run) {
    const std::string log = readAll(run.log);
    if (run.hung)
        return "it did not end";
    if (WIFSIGNALED(run.status))
        return fmt::format("it died of signal {}", WTERMSIG(run.status));
    if (WEXITSTATUS(run.status) != EXIT_SUCCESS)
        return fmt::format("it ended with status {}", WEXITSTATUS(run.status));
    if (log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos)
        return "a sanitizer reported a fault";
    if (log.find(run.file) == std::string::npos)
        return "the log does not name the file";
    return {};
}

// As the road printed it: "result", or "main menu" where the story did not open.
std::string reachedIn(const std::string& log) {
    constexpr std::string_view kKey = R"("reached":")";
    const std::size_t start = log.rfind(kKey);
    if (start == std::string::npos)
        return "nowhere";
    const std::size_t from = start + kKey.size();
    return log.substr(from, log.find('"', from) - from);
}

bool matches(const std::string& file, const std::vector<std::string>& filters) {
    return filters.empty() || std::ranges::any_of(filters, [&](const std::string& filter) {
               return file.find(filter) != std::string::npos;
           });
}

} // namespace

int road(const Options& options, const RoadOptions& how) {
    const Setup setup(options);
    std::optional<TemporaryFolder> assets;
    if (!how.without.empty()) {
        assets.emplace("assets");
        overlayAssets(assets->path);
        if (!fs::remove(assets->path / how.without))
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
    const TemporaryFolder logs("sweep");
    const fs::path listFile = logs.path / "assets";
    auto arguments = roadArguments(options);
    arguments.insert(arguments.end(), {"--list-assets", listFile.string()});
    Run whole{.log = logs.path / "whole.log"};
    whole.pid = spawn(arguments, whole.log);
    waitpid(whole.pid, &whole.status, 0);
    const std::string wholeLog = readAll(whole.log);
    if (!WIFEXITED(whole.status) || WEXITSTATUS(whole.status) != EXIT_SUCCESS ||
        wholeLog.find(R"("reached":"result")") == std::string::npos)
        throw std::runtime_error("the road does not reach the result with every file there:\n" + wholeLog);

    std::vector<Run> runs;
    std::istringstream list(readAll(listFile));
    std::size_t files = 0;
    for (std::string file; std::getline(list, file);) {
        ++files;
        if (matches(file, filters))
            runs.push_back({.file = file, .log = logs.path / fmt::format("{}.log", runs.size())});
    }
    runAll(runs, options, std::max<std::size_t>(jobs, 1));

    int survived = 0;
    int named = 0;
    std::vector<std::string> failed;
    std::map<std::string, int> reached;
    for (const Run& run : runs) {
        ++reached[reachedIn(readAll(run.log))];
        const std::string fault = faultOf(run);
        const bool died = run.hung || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != EXIT_SUCCESS;
        survived += !died;
        named += readAll(run.log).find(run.file) != std::string::npos;
        if (fault.empty())
            continue;
        failed.push_back(run.file);
        Korvlib::JsonWriter line;
        line.beginObject().member("file", run.file).member("fault", fault);
        line.member("log", readAll(run.log).substr(0, 2000)).endObject();
        fmt::print("{}\n", line.text());
    }

    Korvlib::JsonWriter json;
    json.beginObject().member("files", static_cast<int>(files)).member("runs", static_cast<int>(runs.size()));
    json.member("survived", survived).member("named", named).member("failed", static_cast<int>(failed.size()));
    json.key("reached").beginObject();
    for (const auto& [leg, count] : reached)
        json.member(leg, count);
    json.endObject().endObject();
    fmt::print("{}\n", json.text());
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
