// The sweep: a damaged install, one missing or damaged file at a time, must never end the game or strand the player.
#include "dev/commands/Commands.h"
#include "dev/commands/UnopenedFiles.h"
#include "dev/game/Retold.h"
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
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <unordered_map>

namespace dev {

namespace fs = std::filesystem;

namespace {

// The buttons with a tag are few, and each leads somewhere of its own: every one of them is tried.
constexpr std::size_t kAllFields = std::numeric_limits<std::size_t>::max();
// Much longer than the longest place takes under the sanitizers.
constexpr auto kLongestPlace = std::chrono::seconds(300);
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr std::size_t kLogExcerpt = 1000; // The characters of a failed run's log that are printed, from each end.
// How often the progress is shown: on a terminal, one line written over; elsewhere, a line at a time.
constexpr auto kTerminalProgress = std::chrono::seconds(1);
constexpr auto kPlainProgress = std::chrono::seconds(30);

// One process that plays one place, with every file there (to list what it opens), without one or with one damaged.
// Its log holds what the game wrote to standard error, and its summary the place's own line, so that the log names the
// missing or damaged file only where the game did.
struct Run {
    const Place* place = nullptr;
    std::string file; // Left out or damaged; empty with every file there.
    Harm damage;
    std::string renamed; // For a reference renamed, the name of the file that it now names, which the log names too.
    fs::path log;
    fs::path summary;
    fs::path assets; // Where the files that it opened are listed, with every file there.
    pid_t pid = 0;
    std::chrono::steady_clock::time_point start;
    int status = 0;
    bool hung = false;
    bool listed = false; // Read against the install's list of files, which refuses a changed file as a missing one.
};

// The environment of the runs: the same, but with a folder for their temporary ones, so that the overlays and saves
// of runs that died go with the sweep's own; and with the sanitizers' options, so that a report ends a run with a
// status of its own.
class Environment {
public:
    explicit Environment(const fs::path& temporary) {
        std::vector<const char*> current;
        for (char** variable = environ; *variable; ++variable)
            current.push_back(*variable);
        m_own = sanitizerOptions(current);
        m_own.push_back("TMPDIR=" + temporary.string());
        for (const char* variable : current) {
            const std::string_view text(variable);
            const auto isOwn = [&](const std::string& own) {
                return text.substr(0, text.find('=') + 1) == std::string_view(own).substr(0, own.find('=') + 1);
            };
            if (std::ranges::none_of(m_own, isOwn))
                m_pointers.push_back(const_cast<char*>(variable));
        }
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
    if (run.damage.damage != Damage::Missing)
        arguments.insert(arguments.end(), {"--damage", nameOf(run.damage)});
    if (!run.listed)
        arguments.emplace_back("--no-file-list");
    return arguments;
}

std::string readAll(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Shows how far a list of runs has come, on standard error: runs done of all, failures so far and the time left, as
// the runs so far took on average.
class Progress {
public:
    Progress(std::string_view what, std::size_t total)
        : m_what(what), m_total(total), m_terminal(isatty(STDERR_FILENO) != 0) {}
    Progress(const Progress&) = delete;
    ~Progress() {
        show();
        if (m_terminal)
            fmt::print(stderr, "\n");
    }

    void done(bool failed) {
        ++m_done;
        m_failed += failed ? 1 : 0;
    }

    // Before a failure is printed, so that it does not run into the line.
    void clear() const {
        if (m_terminal)
            fmt::print(stderr, "\r\033[K");
    }

    void tick() {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_shown >= (m_terminal ? kTerminalProgress : kPlainProgress))
            show();
    }

private:
    void show() {
        m_shown = std::chrono::steady_clock::now();
        const auto elapsed = std::chrono::duration<double>(m_shown - m_start).count();
        std::string left = "time left unknown";
        if (m_done > 0) {
            const auto seconds =
                static_cast<long>(elapsed / static_cast<double>(m_done) * static_cast<double>(m_total - m_done));
            left = fmt::format("about {}:{:02} left", seconds / 60, seconds % 60);
        }
        clear();
        fmt::print(stderr, "{}: {} of {} done, {} failed, {}{}", m_what, m_done, m_total, m_failed, left,
                   m_terminal ? "" : "\n");
        std::fflush(stderr);
    }

    std::string m_what;
    std::size_t m_total;
    bool m_terminal;
    std::size_t m_done = 0;
    std::size_t m_failed = 0;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_shown{};
};

// Runs them, at most `jobs` at once, each until it ends or is too long, and hands each to `ended` as it ends.
void runAll(std::vector<Run>& runs, const Options& options, std::size_t jobs, const fs::path& temporary,
            const std::function<void(Run&)>& ended) {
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
        std::erase_if(running, [&ended](Run* run) {
            const auto now = std::chrono::steady_clock::now();
            if (!run->hung && now - run->start > kLongestPlace) {
                run->hung = true;
                kill(run->pid, SIGKILL);
            }
            if (waitpid(run->pid, &run->status, WNOHANG) != run->pid)
                return false;
            ended(*run);
            return true;
        });
    }
}

enum class Fault { None, Death, Hang, Sanitizer, Unnamed, DeadEnd, Unfinished, Retold };

// What became of a run.
struct Verdict {
    Fault fault = Fault::None;
    std::string why;       // Empty when the run went as it should.
    std::string reached;   // Where the place left the player, as it printed it.
    bool accepted = false; // A damaged file that the game could use as it was, and so did not refuse.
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
    // A sanitizer ends the program with a status of its own once it has reported; its words in the log are looked for
    // as well, for a report that the program's own exit outran.
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == kSanitizerStatus)
        return fail(Fault::Sanitizer, "a sanitizer reported a fault");
    if (log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos)
        return fail(Fault::Sanitizer, "a sanitizer reported a fault, though the run ended as it would without");
    if (WIFSIGNALED(run.status))
        return fail(Fault::Death, fmt::format("it died of signal {}", WTERMSIG(run.status)));
    if (WEXITSTATUS(run.status) == kEscapedStatus)
        return fail(Fault::Death, "an exception escaped the game, which a real host dies of");
    if (WEXITSTATUS(run.status) != EXIT_SUCCESS)
        return fail(Fault::Death, fmt::format("it ended with status {}", WEXITSTATUS(run.status)));
    // Damaged numbers and tags may still be values that the game can use (a position, an offset, a tag that its
    // handler does not look at), and then it rightly says nothing: the place played to its end, as with the file
    // whole, with no error logged.
    if (isOfValues(run.damage.damage) && log.find(run.file) == std::string::npos &&
        verdict.reached == run.place->goal && log.find("error: ") == std::string::npos) {
        verdict.accepted = true;
        return verdict;
    }
    if (!run.file.empty() && log.find(run.file) == std::string::npos)
        return fail(Fault::Unnamed, run.damage.damage == Damage::Missing ? "the log does not name the missing file"
                                                                         : "the log does not name the damaged file");
    if (!run.renamed.empty() && log.find(run.renamed) == std::string::npos)
        return fail(Fault::Unnamed, fmt::format("the log names the damaged file but not the missing {} that it refers "
                                                "to",
                                                run.renamed));
    // A player left where neither a way back nor, before the main menu ever came, a way to end the game leads is
    // stranded: stuck on the screen before the main menu as much as on one after it.
    if (isReachable(run.place->kind) && memberOf(summary, "wayOut") == "none")
        return fail(Fault::DeadEnd,
                    fmt::format("a dead end: nothing leads back from where it left the player ({}){}", verdict.reached,
                                summary.find(R"("sawMainMenu":false)") != std::string::npos
                                    ? ", and the main menu never came, nor could the player end the game"
                                    : ""));
    // One damaged file is told once for each screen that it refused, and by nothing else.
    if (const std::optional<Retelling> retold = retoldIn(log))
        return fail(Fault::Retold, fmt::format("the log tells the file in {} error lines, for {} screens that it "
                                               "refused, as in: {}",
                                               retold->lines, retold->screens, retold->line));
    if (run.file.empty() && verdict.reached != run.place->goal)
        return fail(Fault::Unfinished,
                    fmt::format("with every file there it got to {}, not to {}", verdict.reached, run.place->goal));
    return verdict;
}

// A damaged field in a style that no place that opens its file applies (or, where the case names places, that one of
// them does not), and so is never read there: it is not run.
struct UnusedStyle {
    std::string file;
    Harm damage;
    std::string style;
    std::string place; // Empty for every place.

    std::string name() const {
        return fmt::format("{}~{}{}{}, in the style {}", file, nameOf(damage), place.empty() ? "" : "@", place, style);
    }
};

// A picture damaged so that only its decoding finds it (a bit flipped in its data) in a place that opens it but decodes
// it nowhere, having loaded it ahead for a screen that does not come (or, where the case names places, in one of
// those): the game never reads the damage there, and it is not run.
struct UndecodedPicture {
    std::string file;
    Harm damage;
    std::string place; // Empty for every place.

    std::string name() const { return fmt::format("{}~{}{}{}", file, nameOf(damage), place.empty() ? "" : "@", place); }
};

// Only the files of failed runs are kept.
void forget(const Run& run) {
    std::error_code ignored;
    for (const fs::path& file :
         {run.log, run.summary, run.assets, usesFileOf(run.assets), tapsFileOf(run.assets), decodedFileOf(run.assets)})
        fs::remove(file, ignored);
}

// Its start and its end, where most of what went wrong is.
std::string excerptOf(const std::string& log) {
    if (log.size() <= 2 * kLogExcerpt)
        return log;
    return log.substr(0, kLogExcerpt) + "\n...\n" + log.substr(log.size() - kLogExcerpt);
}

// What the run wrote to standard output besides its summary: an abort's last words are written there.
std::string lastWordsOf(const Run& run) {
    std::istringstream output(readAll(run.summary));
    std::string words;
    for (std::string line; std::getline(output, line);) {
        if (!line.starts_with(R"({"place":)"))
            words += line + '\n';
    }
    return words;
}

void printFailure(const Run& run, const Verdict& verdict, const std::string& log) {
    Korvlib::JsonWriter line;
    line.beginObject().member("file", run.file).member("damage", nameOf(run.damage));
    line.member("place", run.place->name).member("fault", verdict.why);
    line.member("log", excerptOf(log + lastWordsOf(run))).member("logFile", run.log.string()).endObject();
    fmt::print("{}\n", line.text());
    std::fflush(stdout);
}

// A case of the sweep, as the command line gives it: PART, PART~DAMAGE, PART~DAMAGE:FIELD, PART@PLACE or
// PART~DAMAGE@PLACE.
struct Case {
    std::string part;                 // Of a file's path; empty for every file.
    std::string place;                // The start of the names of the places; empty for every place.
    std::optional<Damage> damage;     // None for those of the sweep's options.
    std::optional<std::size_t> field; // None for the fields sampled.

    bool covers(const Place& candidate) const { return candidate.name.starts_with(place); }
    bool covers(const std::string& file, const Place& candidate) const {
        return file.find(part) != std::string::npos && covers(candidate);
    }
};

std::vector<Case> casesOf(const std::vector<std::string>& arguments) {
    std::vector<Case> cases;
    for (const std::string& argument : arguments) {
        const std::size_t at = argument.find('@');
        Case one{.part = argument.substr(0, at), .place = at == std::string::npos ? "" : argument.substr(at + 1)};
        if (const std::size_t tilde = one.part.rfind('~'); tilde != std::string::npos) {
            const std::string_view spelled = std::string_view(one.part).substr(tilde + 1);
            const Harm harm = harmNamed(spelled);
            one.damage = harm.damage;
            if (spelled.find(':') != std::string_view::npos)
                one.field = harm.field;
            one.part.resize(tilde);
        }
        cases.push_back(std::move(one));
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
    std::vector<std::string> accepted; // FILE~DAMAGE of each damage that the game could use.
    std::map<Fault, int> faults;
    std::map<Damage, std::pair<int, int>> damages;           // Runs and failures, by damage whatever its field.
    std::map<std::string, std::map<std::string, int>> ended; // By kind of place, then where.

    void add(const Run& run, const Verdict& verdict) {
        const bool isFailure = verdict.fault != Fault::None;
        ++runs;
        failed += isFailure ? 1 : 0;
        if (verdict.accepted)
            accepted.push_back(fmt::format("{}~{}", run.file, nameOf(run.damage)));
        ++faults[verdict.fault];
        ++damages[run.damage.damage].first;
        damages[run.damage.damage].second += isFailure ? 1 : 0;
        ++ended[std::string(nameOf(run.place->kind))][verdict.reached];
    }

    int faultsOf(Fault fault) const {
        const auto found = faults.find(fault);
        return found == faults.end() ? 0 : found->second;
    }
};

// The damaged text and pictures run first, since that is where the readers are least tried; then cut files; then
// missing ones.
int rankOf(Damage damage) {
    switch (damage) {
    case Damage::Cut: return 1;
    case Damage::Missing: return 2;
    default: return 0;
    }
}

// What a case or the whole sweep does to each file.
std::vector<Damage> damagesOf(const Case* one, const std::vector<Damage>& chosen) {
    if (one && one->damage)
        return {*one->damage};
    if (!chosen.empty())
        return chosen;
    if (one)
        return {Damage::Missing};
    return {std::begin(kDamages), std::end(kDamages)};
}

// Whether a place opened the file that a reference names, given as installed or relative to a folder of the install.
bool opensFile(const std::set<std::string, std::less<>>& files, std::string_view reference) {
    if (files.contains(reference))
        return true;
    return std::ranges::any_of(files, [&](const std::string& file) {
        return file.ends_with(reference) && file[file.size() - reference.size() - 1] == '/';
    });
}

// The name of the file that a reference now names: the one that the damaged content holds where the whole one did not.
std::string renamedIn(std::string_view whole, std::string_view damaged) {
    const auto damagedEnd = std::ranges::mismatch(whole, damaged).in2;
    // What differs may start within the prefix, where the name began with its first letters.
    const std::size_t differs = static_cast<std::size_t>(damagedEnd - damaged.begin());
    const std::size_t end = damaged.find(kUnknownPrefix, differs - std::min(differs, kUnknownPrefix.size()));
    if (end == std::string_view::npos)
        return {};
    const std::size_t nameEnd = damaged.find_first_of("\"'<>, \t\r\n", end);
    return std::string(damaged.substr(end, nameEnd == std::string_view::npos ? std::string_view::npos : nameEnd - end));
}

std::string bakedContentOf(const std::string& file) {
    std::ifstream in(engine::files::assetFolderOfProgram() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<std::string> bakedContentIfPresent(std::string_view file) {
    std::ifstream in(engine::files::assetFolderOfProgram() / file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

// The layouts' contents, read once from the install however many places open them.
class Layouts {
public:
    std::string_view operator()(std::string_view file) {
        auto known = m_contents.find(file);
        if (known == m_contents.end())
            known =
                m_contents.emplace(std::string(file), file.ends_with(".xml") ? bakedContentOf(std::string(file)) : "")
                    .first;
        return known->second;
    }

private:
    std::map<std::string, std::string, std::less<>> m_contents;
};

// What a place did with every file there: the files that it opened, the buttons that it tapped (by their members),
// the pictures that it decoded as it drew, and the styles that the layouts that it opened apply, directly or through
// another, since a style's fields are read only there.
struct Listing {
    bool whole = false;
    std::set<std::string, std::less<>> files;
    std::set<std::string> uses; // Those that it opened in its own part, which played for so many frames.
    long ownFrames = 0;
    std::set<std::string> taps;
    std::set<std::string> decodes;
    std::set<StyleOfFile> applies;
};

Listing listingOf(const Run& run, bool whole, Layouts& layouts) {
    Listing listing{.whole = whole};
    std::istringstream list(readAll(run.assets));
    for (std::string file; std::getline(list, file);) {
        if (file.ends_with(".xml")) {
            for (StyleOfFile& style : stylesApplied(file, std::ref(layouts)))
                listing.applies.insert(std::move(style));
        }
        listing.files.insert(std::move(file));
    }
    std::istringstream used(readAll(usesFileOf(run.assets)));
    used >> listing.ownFrames;
    used.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    for (std::string file; std::getline(used, file);)
        listing.uses.insert(file);
    std::istringstream tapped(readAll(tapsFileOf(run.assets)));
    for (std::string member; std::getline(tapped, member);)
        listing.taps.insert(member);
    std::istringstream decoded(readAll(decodedFileOf(run.assets)));
    for (std::string picture; std::getline(decoded, picture);)
        listing.decodes.insert(picture);
    return listing;
}

// Every place of the sweep, played once with every file there.
struct Survey {
    std::vector<const Place*> places;
    std::unordered_map<const Place*, Listing> listings;
    std::map<std::string, std::vector<const Place*>> openers; // By file, in the order of the places.
    int broken = 0;                                           // Places that fail with every file there.
};

Survey surveyPlaces(std::vector<const Place*> places, bool listed, const Options& options, std::size_t jobs,
                    const fs::path& logs, const fs::path& temporary, bool& keepLogs) {
    std::vector<Run> runs;
    for (const Place* place : places) {
        const fs::path stem = logs / fmt::format("whole-{}", runs.size());
        runs.push_back({.place = place,
                        .log = fs::path(stem).concat(".log"),
                        .summary = fs::path(stem).concat(".json"),
                        .assets = fs::path(stem).concat(".assets"),
                        .listed = listed});
    }
    Survey survey{.places = std::move(places)};
    Layouts layouts;
    {
        Progress progress("places played whole", runs.size());
        runAll(runs, options, jobs, temporary, [&](Run& run) {
            const std::string log = readAll(run.log);
            const Verdict verdict = judge(run, log);
            const bool whole = verdict.fault == Fault::None;
            survey.listings[run.place] = listingOf(run, whole, layouts);
            progress.done(!whole);
            if (whole) {
                forget(run);
            } else {
                ++survey.broken;
                keepLogs = true;
                progress.clear();
                printFailure(run, verdict, log);
            }
            progress.tick();
        });
    }
    for (const Place* place : survey.places) {
        for (const std::string& file : survey.listings[place].files)
            survey.openers[file].push_back(place);
    }
    return survey;
}

// The runs to play, and the damages that are not run since no place reads them.
struct Plan {
    std::vector<Run> runs;
    std::set<std::string> tried; // The files that some run leaves out or damages.
    std::vector<UnusedStyle> unusedStyles;
    std::vector<UndecodedPicture> undecodedPictures;
    std::set<std::tuple<std::string, Harm, const Place*>> planned; // Cases may overlap.

    void add(const std::string& file, const Harm& harm, const std::string& renamed, const Place* place,
             bool listed = false) {
        if (planned.emplace(file, harm, place).second)
            runs.push_back({.place = place, .file = file, .damage = harm, .renamed = renamed, .listed = listed});
        tried.insert(file);
    }
};

// One damage of one file, with what decides where it is tried.
struct Trial {
    const std::string& file;
    Harm harm;
    std::string renamed; // For a reference renamed, the file that it now names.
    std::string button;  // For a button's tag, the button.
    std::string target;  // For a reference, the file that it names whole.
    std::string style;   // For a field in a style, the style: it is read only where a layout applies it.
};

// Nothing where the damage leaves the file as it is.
std::optional<Trial> trialOf(const std::string& file, const std::optional<std::string>& content, const Harm& harm,
                             const Installed& installed) {
    Trial trial{.file = file, .harm = harm};
    if (harm.damage == Damage::Missing)
        return trial;
    const std::optional<std::string> damagedContent = damaged(*content, harm, installed);
    if (!damagedContent)
        return std::nullopt;
    if (harm.damage == Damage::Reference)
        trial.renamed = renamedIn(*content, *damagedContent);
    trial.target = referenceOf(*content, harm, installed);
    if (harm.damage == Damage::Tag)
        trial.button = buttonOf(*content, harm.field);
    trial.style = styleOf(*content, harm, installed);
    return trial;
}

// The fields of a file that a damage is tried in.
std::vector<std::size_t> fieldsToTry(const std::string& content, Damage damage, const Installed& installed,
                                     const Case* one, const SweepOptions& how, const Options& options) {
    if (damage == Damage::Missing)
        return {0};
    if (one && one->field)
        return {*one->field};
    if (!isOfOneField(damage))
        return {0};
    return sampledFields(fieldsOf(content, damage, installed), damage == Damage::Tag ? kAllFields : how.fields,
                         seedOf(installed.file, options.seed));
}

// A configuration's values drive what happens over time (a wave's delay, a mood's length, an offer's price), and the
// longer a place plays the further it goes through them; a layout's, a sheet's or a font's are read and shown at once.
bool drivesPlay(std::string_view file) {
    return file.ends_with(".conf") || file.ends_with(".json");
}

// The places that open the file, the best to try the damage in first: one that works with every file there if one
// does; of those one that uses the file (usesFileOf), since a place that only opens the file on its way may never read
// the field that is damaged, as a screen that shows no price reads none, nor show what a reference names; for values
// of a configuration that the game may rightly use, of those the one whose own part plays longest, which plays
// furthest through them (a stage won plays its waves to the last); a
// damaged picture where the place decoded it as it drew, since that is where its data are read (a bit flipped in them
// is found nowhere else); and of those the one that opens the fewest files, which is the least to play and, unlike its
// time, the same from one sweep to the next. A button's tag is read when the button is tapped, so it is tried where the
// button was tapped, and otherwise where the player plays rather than where a screen is only shown. A reference is
// followed only where its file is wanted, as a round's group in that round's stages, so it is tried where the file was
// opened.
std::vector<const Place*> rankedFor(const Trial& trial, const Survey& survey) {
    const Damage damage = trial.harm.damage;
    const bool isTag = damage == Damage::Tag;
    std::vector<const Place*> ranked = survey.openers.at(trial.file);
    std::ranges::stable_sort(ranked, {}, [&](const Place* place) {
        const Listing& listing = survey.listings.at(place);
        const bool tapsIt = !trial.button.empty() && listing.taps.contains(trial.button);
        const bool undecoded = drawsPictures(damage) && !listing.decodes.contains(trial.file);
        const bool followsIt = trial.target.empty() || opensFile(listing.files, trial.target);
        const bool usesIt = listing.uses.contains(trial.file);
        const long playsThrough = usesIt && isOfValues(damage) && drivesPlay(trial.file) ? listing.ownFrames : 0;
        return std::tuple(!listing.whole, isTag && !tapsIt, isTag && place->kind == PlaceKind::Gallery, undecoded,
                          !followsIt, !usesIt, -playsThrough, listing.files.size(), place->name);
    });
    return ranked;
}

// Adds the runs of one damage of one file: in each place of the case that reads what is damaged, or in the best of
// them where the case names no place. A damage that no such place reads is noted as not run.
void planTrial(const Trial& trial, const Case* one, const Survey& survey, Plan& plan) {
    const std::string& file = trial.file;
    const Harm& harm = trial.harm;
    const bool inOnePlace = harm.damage != Damage::Missing && (!one || one->place.empty());
    const bool namesPlaces = one && !one->place.empty();
    bool placed = false;
    for (const Place* place : rankedFor(trial, survey)) {
        if (one && !one->covers(file, *place))
            continue;
        const Listing& listing = survey.listings.at(place);
        if (!trial.style.empty() && !listing.applies.contains(StyleOfFile{file, trial.style})) {
            if (namesPlaces)
                plan.unusedStyles.push_back({file, harm, trial.style, place->name});
            continue;
        }
        // A header that does not match the data is found as the picture is loaded, and so in any place that opens it,
        // though sooner where it is decoded; a bit flipped only where it is.
        if (harm.damage == Damage::Flip && !listing.decodes.contains(file)) {
            if (namesPlaces)
                plan.undecodedPictures.push_back({file, harm, place->name});
            continue;
        }
        placed = true;
        plan.add(file, harm, trial.renamed, place);
        if (inOnePlace)
            break;
    }
    if (placed || namesPlaces)
        return;
    if (!trial.style.empty())
        plan.unusedStyles.push_back({file, harm, trial.style, ""});
    else if (harm.damage == Damage::Flip)
        plan.undecodedPictures.push_back({file, harm, ""});
}

// Each case, or a null one for the whole sweep when there are none.
std::vector<const Case*> pointersTo(const std::vector<Case>& cases) {
    std::vector<const Case*> pointers;
    pointers.reserve(cases.size());
    for (const Case& one : cases)
        pointers.push_back(&one);
    if (pointers.empty())
        pointers.push_back(nullptr);
    return pointers;
}

// Each file away, in each place that opens it; and damaged in each way that changes it, in one place (rankedFor). A
// damage of one field is tried in at most how.fields fields of each file, spread evenly through it and chosen by the
// seed, so that a whole sweep stays within the hour; each number so chosen is tried with each of kNumberDamages.
Plan planRuns(const Survey& survey, const std::vector<Case>& cases, const SweepOptions& how, const Options& options) {
    const std::vector<const Case*> caseList = pointersTo(cases);
    Plan plan;
    const std::vector<std::string> files = installedFiles();
    for (const auto& [file, openers] : survey.openers) {
        const Installed installed{.file = file, .files = files, .contentOf = bakedContentIfPresent};
        std::optional<std::string> content;
        for (const Case* one : caseList) {
            if (one && file.find(one->part) == std::string::npos)
                continue;
            for (const Damage damage : damagesOf(one, how.damages)) {
                if (damage != Damage::Missing && !content)
                    content = bakedContentOf(file);
                for (const std::size_t field :
                     fieldsToTry(content.value_or(""), damage, installed, one, how, options)) {
                    if (const std::optional<Trial> trial = trialOf(file, content, Harm{damage, field}, installed))
                        planTrial(*trial, one, survey, plan);
                }
            }
        }
    }
    std::ranges::stable_sort(plan.runs, {}, [](const Run& run) { return rankOf(run.damage.damage); });
    return plan;
}

// The installed files' contents, each read once.
class Contents {
public:
    const std::string& operator()(const std::string& file) {
        auto known = m_contents.find(file);
        if (known == m_contents.end())
            known = m_contents.emplace(file, bakedContentOf(file)).first;
        return known->second;
    }

private:
    std::map<std::string, std::string, std::less<>> m_contents;
};

// Where a damage is tried in a place with the install's list: of the files that it uses, or else of the others that it
// opens, the first from where the seed starts that the damage changes, in a field so chosen.
// The list refuses the file that holds a reference before the reference is read: it names no other file.
struct Sample {
    std::string file;
    Harm harm;
};

std::optional<Sample> sampleOf(const Place& place, const Listing& listing, Damage damage, const Case* one,
                               Contents& contents, std::span<const std::string> installed, std::uint64_t seed) {
    std::vector<std::string> others;
    std::ranges::set_difference(listing.files, listing.uses, std::back_inserter(others));
    const std::vector<std::string> uses(listing.uses.begin(), listing.uses.end());
    const std::array<const std::vector<std::string>*, 2> inTurn{&uses, &others};
    for (const std::vector<std::string>* files : inTurn) {
        const std::size_t start = seedOf(fmt::format("{}~{}", place.name, nameOf(damage)), seed);
        for (std::size_t step = 0; step < files->size(); ++step) {
            const std::string& file = (*files)[(start + step) % files->size()];
            if (one && file.find(one->part) == std::string::npos)
                continue;
            if (damage == Damage::Missing)
                return Sample{file, Harm{damage}};
            const Installed around{.file = file, .files = installed, .contentOf = bakedContentIfPresent};
            const std::string& content = contents(file);
            const std::size_t fields = isOfOneField(damage) ? fieldsOf(content, damage, around) : 1;
            if (fields == 0)
                continue;
            const Harm harm{damage, isOfOneField(damage) ? sampledFields(fields, 1, seedOf(file, seed)).front() : 0};
            if (!damaged(content, harm, around))
                continue;
            return Sample{file, harm};
        }
    }
    return std::nullopt;
}

// With the install's list of files, a changed file is refused as it is opened, whatever was changed in it and wherever
// it is read, by one mechanism: each damage, and a file swapped for another of its kind, is tried once in each place
// that works with every file there (sampleOf).
Plan planListed(const Survey& survey, const std::vector<Case>& cases, const SweepOptions& how, const Options& options) {
    const std::vector<const Case*> caseList = pointersTo(cases);
    Plan plan;
    Contents contents;
    const std::vector<std::string> installed = installedFiles();
    for (const Place* place : survey.places) {
        const Listing& listing = survey.listings.at(place);
        if (!listing.whole)
            continue;
        for (const Case* one : caseList) {
            if (one && !one->covers(*place))
                continue;
            std::vector<Damage> damages = damagesOf(one, how.damages);
            if (!one && how.damages.empty())
                damages.insert(damages.end(), std::begin(kListedDamages), std::end(kListedDamages));
            for (const Damage damage : damages) {
                if (const std::optional<Sample> sample =
                        sampleOf(*place, listing, damage, one, contents, installed, options.seed))
                    plan.add(sample->file, sample->harm, "", place, true);
            }
        }
    }
    std::ranges::stable_sort(plan.runs, {}, [](const Run& run) { return rankOf(run.damage.damage); });
    return plan;
}

// A case that the plan holds nothing of names no file of its places, or none that its damage changes.
void requireCases(const std::vector<Case>& cases, const Plan& plan) {
    for (const Case& one : cases) {
        const auto isOfCase = [&](const std::string& file, const Harm& harm) {
            return file.find(one.part) != std::string::npos && (!one.damage || harm.damage == *one.damage) &&
                   (!one.field || harm.field == *one.field);
        };
        if (std::ranges::none_of(
                plan.runs, [&](const Run& run) { return one.covers(*run.place) && isOfCase(run.file, run.damage); }) &&
            std::ranges::none_of(plan.unusedStyles,
                                 [&](const UnusedStyle& unused) { return isOfCase(unused.file, unused.damage); }) &&
            std::ranges::none_of(plan.undecodedPictures, [&](const UndecodedPicture& undecoded) {
                return isOfCase(undecoded.file, undecoded.damage);
            }))
            throw std::runtime_error(fmt::format(
                "no file that {} opens holds \"{}\"{}", one.place.empty() ? "a place" : one.place, one.part,
                one.damage ? fmt::format(" and can be damaged so: {}", one.field ? nameOf(Harm{*one.damage, *one.field})
                                                                                 : std::string(nameOf(*one.damage)))
                           : ""));
    }
}

// The runs, FILE~DAMAGE@PLACE a line; on standard error, the damages not run and the runs by damage.
void printPlan(const Plan& plan) {
    std::map<Damage, int> byDamage;
    for (const Run& run : plan.runs) {
        ++byDamage[run.damage.damage];
        fmt::print("{}~{}@{}\n", run.file, nameOf(run.damage), run.place->name);
    }
    for (const UnusedStyle& unused : plan.unusedStyles)
        fmt::print(stderr, "not run: {}, which {}\n", unused.name(),
                   unused.place.empty() ? "no place applies" : "that place does not apply");
    for (const UndecodedPicture& undecoded : plan.undecodedPictures)
        fmt::print(stderr, "not run: {}, a picture that {}\n", undecoded.name(),
                   undecoded.place.empty() ? "no place that opens it decodes" : "that place does not decode");
    for (const auto& [damage, count] : byDamage)
        fmt::print(stderr, "{}: {} runs\n", nameOf(damage), count);
    fmt::print(stderr,
               "{} runs in all; {} damaged fields not run, in styles that no place applies; {} damaged pictures not "
               "run, which no place decodes\n",
               plan.runs.size(), plan.unusedStyles.size(), plan.undecodedPictures.size());
}

// Plays the runs, printing each failure as it ends.
Counts play(std::vector<Run>& runs, const Options& options, std::size_t jobs, const fs::path& logs,
            const fs::path& temporary, bool& keepLogs) {
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const fs::path stem = logs / std::to_string(index);
        runs[index].log = fs::path(stem).concat(".log");
        runs[index].summary = fs::path(stem).concat(".json");
    }
    Counts counts;
    Progress progress("runs", runs.size());
    runAll(runs, options, jobs, temporary, [&](Run& run) {
        const std::string log = readAll(run.log);
        Verdict verdict = judge(run, log);
        // The list refuses a file that differs from what was installed, whether or not the game could have used it.
        if (run.listed && verdict.accepted) {
            verdict.accepted = false;
            verdict.fault = Fault::Unnamed;
            verdict.why = "the list of installed files let the changed file through, and the game used it as it was";
        }
        counts.add(run, verdict);
        progress.done(verdict.fault != Fault::None);
        if (verdict.fault == Fault::None) {
            forget(run);
        } else {
            keepLogs = true;
            progress.clear();
            printFailure(run, verdict, log);
        }
        progress.tick();
    });
    return counts;
}

// For the whole install, every file is tried or has a reason not to be: the files that no place opens, each with its
// reason; and the reasons that have gone stale, for a file that a place now opens or that is no longer installed. Gives
// how many are unexplained.
int explainUnopened(const Survey& survey, Korvlib::JsonWriter& json) {
    const std::vector<std::string> installed = installedFiles();
    int unexplained = 0;
    json.key("unopened").beginObject();
    for (const std::string& file : installed) {
        if (survey.openers.contains(file))
            continue;
        const std::string_view reason = reasonUnopened(file);
        unexplained += reason.empty() ? 1 : 0;
        json.member(file, std::string(reason.empty() ? "no place opens it, and no reason is given" : reason));
    }
    json.endObject();
    json.key("staleReasons").beginArray();
    for (const std::string_view file : filesWithReasons()) {
        if (survey.openers.contains(std::string(file)) || !std::ranges::binary_search(installed, file)) {
            ++unexplained;
            json.value(std::string(file));
        }
    }
    json.endArray();
    return unexplained;
}

// The closing summary's figures, from the members "unexplained" on.
void summarise(const Survey& survey, const Plan& plan, const Counts& counts, int unexplained,
               std::chrono::seconds seconds, Korvlib::JsonWriter& json) {
    json.member("unexplained", unexplained).member("places", static_cast<int>(survey.places.size()));
    json.member("brokenPlaces", survey.broken).member("runs", counts.runs).member("failed", counts.failed);
    json.key("acceptedDamages").beginArray();
    for (const std::string& accepted : counts.accepted)
        json.value(accepted);
    json.endArray();
    json.key("unusedStyles").beginObject().member("fields", static_cast<int>(plan.unusedStyles.size()));
    json.key("list").beginArray();
    for (const UnusedStyle& unused : plan.unusedStyles)
        json.value(unused.name());
    json.endArray().endObject();
    json.key("undecodedPictures").beginObject().member("damages", static_cast<int>(plan.undecodedPictures.size()));
    json.key("list").beginArray();
    for (const UndecodedPicture& undecoded : plan.undecodedPictures)
        json.value(undecoded.name());
    json.endArray().endObject();
    json.member("deaths", counts.faultsOf(Fault::Death)).member("hangs", counts.faultsOf(Fault::Hang));
    json.member("sanitizerReports", counts.faultsOf(Fault::Sanitizer))
        .member("unnamed", counts.faultsOf(Fault::Unnamed));
    json.member("deadEnds", counts.faultsOf(Fault::DeadEnd)).member("seconds", static_cast<int>(seconds.count()));
    json.key("damages").beginObject();
    for (const auto& [damage, figures] : counts.damages) {
        json.key(std::string(nameOf(damage))).beginObject();
        json.member("runs", figures.first).member("failed", figures.second).endObject();
    }
    json.endObject();
    json.key("ended").beginObject();
    for (const auto& [kind, where] : counts.ended) {
        json.key(kind).beginObject();
        for (const auto& [reached, count] : where)
            json.member(reached, count);
        json.endObject();
    }
    json.endObject();
}

} // namespace

int sweep(const Options& options, const SweepOptions& how) {
    const std::vector<Case> cases = casesOf(how.cases);
    const Places places = allPlaces();
    const std::size_t jobs = std::max<std::size_t>(how.jobs, 1);
    TemporaryFolder logs("sweep");
    TemporaryFolder temporary("sweep-runs");
    bool keepLogs = false;

    const Survey whole = surveyPlaces(placesFor(places, cases), how.withFileList, options, jobs, logs.path(),
                                      temporary.path(), keepLogs);
    Plan plan = how.withFileList ? planListed(whole, cases, how, options) : planRuns(whole, cases, how, options);
    requireCases(cases, plan);
    if (how.list) {
        printPlan(plan);
        return whole.broken == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    const auto start = std::chrono::steady_clock::now();
    const Counts counts = play(plan.runs, options, jobs, logs.path(), temporary.path(), keepLogs);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);

    Korvlib::JsonWriter json;
    json.beginObject().member("installed", static_cast<int>(installedFiles().size()));
    json.member("tried", static_cast<int>(plan.tried.size()));
    const int unexplained = cases.empty() ? explainUnopened(whole, json) : 0;
    summarise(whole, plan, counts, unexplained, seconds, json);
    if (keepLogs) {
        logs.keep();
        json.member("logs", logs.path().string());
    }
    json.endObject();
    fmt::print("{}\n", json.text());
    return counts.failed == 0 && whole.broken == 0 && unexplained == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
