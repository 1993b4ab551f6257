// The sweep: a damaged install, one missing file at a time, must never end the game or strand the player.
#include "dev/commands/Commands.h"
#include "dev/commands/UnopenedFiles.h"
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
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace dev {

namespace fs = std::filesystem;

namespace {

// Much longer than the longest place takes under the sanitizers.
constexpr auto kLongestPlace = std::chrono::seconds(300);
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr std::size_t kLogExcerpt = 2000; // The characters of a failed run's log that are printed.

// One process that plays one place, with every file there (to list what it opens) or without one. Its log holds what
// the game wrote to standard error, and its summary the place's own line, so that the log names the missing file only
// where the game did.
struct Run {
    const Place* place = nullptr;
    std::string file; // Left out; empty with every file there.
    fs::path log;
    fs::path summary;
    fs::path assets; // Where the files that it opened are listed, with every file there.
    pid_t pid = 0;
    std::chrono::steady_clock::time_point start;
    int status = 0;
    bool hung = false;
};

// The environment of the runs: the same, but with a folder for their temporary ones, so that the overlays and saves
// of runs that died go with the sweep's own; and, unless it is set, with the sanitize build's own ASan options, whose
// leak checker now and then crashes on a loaded library's thread-local storage without them.
class Environment {
public:
    explicit Environment(const fs::path& temporary) {
        m_own = {"TMPDIR=" + temporary.string(), "ASAN_OPTIONS=intercept_tls_get_addr=0"};
        bool hasAsanOptions = false;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text(*variable);
            hasAsanOptions = hasAsanOptions || text.starts_with("ASAN_OPTIONS=");
            if (!text.starts_with("TMPDIR="))
                m_pointers.push_back(*variable);
        }
        if (hasAsanOptions)
            m_own.pop_back();
        for (std::string& own : m_own)
            m_pointers.push_back(own.data());
        m_pointers.push_back(nullptr);
    }

    char* const* get() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_own;
    std::vector<char*> m_pointers;
};

pid_t spawn(const std::vector<std::string>& arguments, const Run& run, const Environment& environment) {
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
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environment.get());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + self);
    return pid;
}

std::vector<std::string> argumentsOf(const Run& run, const Options& options) {
    std::vector<std::string> arguments{"brenova-dev",
                                       "place",
                                       run.place->name,
                                       "--seed",
                                       std::to_string(options.seed),
                                       "--size",
                                       fmt::format("{}x{}", options.size.width, options.size.height)};
    if (run.file.empty())
        arguments.insert(arguments.end(), {"--list-assets", run.assets.string()});
    else
        arguments.insert(arguments.end(), {"--without", run.file});
    return arguments;
}

std::string readAll(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Runs them, at most `jobs` at once, each until it ends or is too long.
void runAll(std::vector<Run>& runs, const Options& options, std::size_t jobs, const fs::path& temporary) {
    const Environment environment(temporary);
    std::size_t next = 0;
    std::vector<Run*> running;
    while (next < runs.size() || !running.empty()) {
        while (running.size() < jobs && next < runs.size()) {
            Run& run = runs[next++];
            run.pid = spawn(argumentsOf(run, options), run, environment);
            run.start = std::chrono::steady_clock::now();
            running.push_back(&run);
        }
        std::this_thread::sleep_for(kPoll);
        std::erase_if(running, [](Run* run) {
            if (!run->hung && std::chrono::steady_clock::now() - run->start > kLongestPlace) {
                run->hung = true;
                kill(run->pid, SIGKILL);
            }
            return waitpid(run->pid, &run->status, WNOHANG) == run->pid;
        });
    }
}

enum class Fault { None, Death, Hang, Sanitizer, Unnamed, DeadEnd, Unfinished };

// What became of a run.
struct Verdict {
    Fault fault = Fault::None;
    std::string why;     // Empty when the run went as it should.
    std::string reached; // Where the place left the player, as it printed it.
};

std::string memberOf(const std::string& summary, std::string_view name) {
    const std::string key = fmt::format(R"("{}":")", name);
    const std::size_t start = summary.rfind(key);
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + key.size();
    return summary.substr(from, summary.find('"', from) - from);
}

Verdict judge(const Run& run, const std::string& log) {
    const std::string summary = readAll(run.summary);
    Verdict verdict{.reached = memberOf(summary, "reached")};
    if (verdict.reached.empty())
        verdict.reached = "nowhere";
    const auto fail = [&verdict](Fault fault, std::string why) {
        verdict.fault = fault;
        verdict.why = std::move(why);
        return verdict;
    };
    if (run.hung)
        return fail(Fault::Hang, "it did not end");
    // A sanitizer ends the program with a status of its own once it has reported.
    if (log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos)
        return fail(Fault::Sanitizer, "a sanitizer reported a fault");
    if (WIFSIGNALED(run.status))
        return fail(Fault::Death, fmt::format("it died of signal {}", WTERMSIG(run.status)));
    if (WEXITSTATUS(run.status) == kEscapedStatus)
        return fail(Fault::Death, "an exception escaped the game, which a real host dies of");
    if (WEXITSTATUS(run.status) != EXIT_SUCCESS)
        return fail(Fault::Death, fmt::format("it ended with status {}", WEXITSTATUS(run.status)));
    if (!run.file.empty() && log.find(run.file) == std::string::npos)
        return fail(Fault::Unnamed, "the log does not name the file");
    // The player was stranded only if the game got as far as its main menu: without that there is nothing to leave.
    if (isReachable(run.place->kind) && memberOf(summary, "wayOut") == "none" &&
        summary.find(R"("sawMainMenu":true)") != std::string::npos)
        return fail(Fault::DeadEnd,
                    fmt::format("a dead end: nothing leads back from where it left the player ({})", verdict.reached));
    if (run.file.empty() && verdict.reached != run.place->goal)
        return fail(Fault::Unfinished,
                    fmt::format("with every file there it got to {}, not to {}", verdict.reached, run.place->goal));
    return verdict;
}

// Only the files of failed runs are kept.
void forget(const Run& run) {
    std::error_code ignored;
    for (const fs::path& file : {run.log, run.summary, run.assets})
        fs::remove(file, ignored);
}

void printFailure(const Run& run, const Verdict& verdict, const std::string& log) {
    Korvlib::JsonWriter line;
    line.beginObject().member("file", run.file).member("place", run.place->name).member("fault", verdict.why);
    line.member("log", log.substr(0, kLogExcerpt)).member("logFile", run.log.string()).endObject();
    fmt::print("{}\n", line.text());
    std::fflush(stdout);
}

std::vector<std::string> installedFiles() {
    const fs::path baked = engine::files::assetFolderOfProgram();
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(baked).string());
    }
    std::ranges::sort(files);
    return files;
}

// A case of the sweep, as the command line gives it.
struct Case {
    std::string part;  // Of a file's path; empty for every file.
    std::string place; // The start of the names of the places; empty for every place.

    bool covers(const Place& candidate) const { return candidate.name.starts_with(place); }
    bool covers(const std::string& file, const Place& candidate) const {
        return file.find(part) != std::string::npos && covers(candidate);
    }
};

std::vector<Case> casesOf(const std::vector<std::string>& arguments) {
    std::vector<Case> cases;
    for (const std::string& argument : arguments) {
        const std::size_t at = argument.find('@');
        if (at == std::string::npos)
            cases.push_back({argument, {}});
        else
            cases.push_back({argument.substr(0, at), argument.substr(at + 1)});
    }
    return cases;
}

// The places to list: those that the cases name, or all of them when one case names none.
std::vector<const Place*> placesFor(const Places& places, const std::vector<Case>& cases) {
    std::vector<const Place*> chosen;
    const bool every = cases.empty();
    for (const Place& place : places) {
        if (every || std::ranges::any_of(cases, [&](const Case& one) { return one.covers(place); }))
            chosen.push_back(&place);
    }
    for (const Case& one : cases) {
        if (std::ranges::none_of(places, [&](const Place& place) { return one.covers(place); }))
            throw std::runtime_error(fmt::format("no place is named {}...; brenova-dev places lists them", one.place));
    }
    return chosen;
}

// The counts of the closing summary.
struct Counts {
    int runs = 0;
    int failed = 0;
    std::map<Fault, int> faults;
    std::map<std::string, std::map<std::string, int>> ended; // By kind of place, then where.

    void add(const Run& run, const Verdict& verdict) {
        ++runs;
        failed += verdict.fault != Fault::None;
        ++faults[verdict.fault];
        ++ended[std::string(nameOf(run.place->kind))][verdict.reached];
    }
};

} // namespace

int sweep(const Options& options, const SweepOptions& how) {
    const std::vector<Case> cases = casesOf(how.cases);
    const Places places = allPlaces();
    const std::size_t jobs = std::max<std::size_t>(how.jobs, 1);
    TemporaryFolder logs("sweep");
    TemporaryFolder temporary("sweep-runs");
    bool keepLogs = false;

    // Every place once with every file there.
    std::vector<Run> listings;
    for (const Place* place : placesFor(places, cases)) {
        const fs::path stem = logs.path() / fmt::format("whole-{}", listings.size());
        listings.push_back({.place = place,
                            .log = fs::path(stem).concat(".log"),
                            .summary = fs::path(stem).concat(".json"),
                            .assets = fs::path(stem).concat(".assets")});
    }
    runAll(listings, options, jobs, temporary.path());
    int brokenPlaces = 0;
    std::map<std::string, std::vector<const Place*>> openers; // By file.
    for (const Run& run : listings) {
        const std::string log = readAll(run.log);
        const Verdict verdict = judge(run, log);
        if (verdict.fault != Fault::None) {
            ++brokenPlaces;
            keepLogs = true;
            printFailure(run, verdict, log);
        }
        std::istringstream list(readAll(run.assets));
        for (std::string file; std::getline(list, file);)
            openers[file].push_back(run.place);
        if (verdict.fault == Fault::None)
            forget(run);
    }

    // Each file away, in each place that opens it.
    std::vector<Run> runs;
    std::set<std::string> tried;
    for (const auto& opened : openers) {
        const std::string& file = opened.first;
        for (const Place* place : opened.second) {
            const bool wanted =
                cases.empty() || std::ranges::any_of(cases, [&](const Case& one) { return one.covers(file, *place); });
            if (!wanted)
                continue;
            tried.insert(file);
            const fs::path stem = logs.path() / std::to_string(runs.size());
            runs.push_back({.place = place,
                            .file = file,
                            .log = fs::path(stem).concat(".log"),
                            .summary = fs::path(stem).concat(".json")});
        }
    }
    for (const Case& one : cases) {
        if (std::ranges::none_of(runs, [&](const Run& run) { return one.covers(run.file, *run.place); }))
            throw std::runtime_error(
                fmt::format("no file that {} opens holds \"{}\"", one.place.empty() ? "a place" : one.place, one.part));
    }
    runAll(runs, options, jobs, temporary.path());

    Counts counts;
    for (const Run& run : runs) {
        const std::string log = readAll(run.log);
        const Verdict verdict = judge(run, log);
        counts.add(run, verdict);
        if (verdict.fault == Fault::None) {
            forget(run);
            continue;
        }
        keepLogs = true;
        printFailure(run, verdict, log);
    }

    // For the whole install, every file is tried or has a reason not to be.
    const std::vector<std::string> installed = installedFiles();
    int unexplained = 0;
    Korvlib::JsonWriter json;
    json.beginObject().member("installed", static_cast<int>(installed.size()));
    json.member("tried", static_cast<int>(tried.size()));
    if (cases.empty()) {
        json.key("unopened").beginObject();
        for (const std::string& file : installed) {
            if (openers.contains(file))
                continue;
            const std::string_view reason = reasonUnopened(file);
            unexplained += reason.empty();
            json.member(file, std::string(reason.empty() ? "no place opens it, and no reason is given" : reason));
        }
        json.endObject();
        json.key("staleReasons").beginArray();
        for (const std::string_view file : filesWithReasons()) {
            if (openers.contains(std::string(file)) || !std::ranges::binary_search(installed, file)) {
                ++unexplained;
                json.value(std::string(file));
            }
        }
        json.endArray();
    }
    json.member("unexplained", unexplained).member("places", static_cast<int>(listings.size()));
    json.member("brokenPlaces", brokenPlaces).member("runs", counts.runs).member("failed", counts.failed);
    json.member("deaths", counts.faults[Fault::Death]).member("hangs", counts.faults[Fault::Hang]);
    json.member("sanitizerReports", counts.faults[Fault::Sanitizer]).member("unnamed", counts.faults[Fault::Unnamed]);
    json.member("deadEnds", counts.faults[Fault::DeadEnd]);
    json.key("ended").beginObject();
    for (const auto& [kind, where] : counts.ended) {
        json.key(kind).beginObject();
        for (const auto& [reached, count] : where)
            json.member(reached, count);
        json.endObject();
    }
    json.endObject();
    if (keepLogs) {
        logs.keep();
        json.member("logs", logs.path().string());
    }
    json.endObject();
    fmt::print("{}\n", json.text());
    return counts.failed == 0 && brokenPlaces == 0 && unexplained == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
