/*
 * Hands data to the external programs abc2midi and lame and returns the bytes they produce. Both
 * functions follow one path: a temporary folder is filled with the input, a child process is
 * spawned and awaited, and its output file is read back before the folder goes. The folder belongs
 * to the local Workbench, so it is removed on return and on a throw alike.
 */
#include "bake/sound/Converters.h"

#include "bake/core/Disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace bake::sound {

namespace {

// lame's variable bit rate runs from 0 (best) to 9; 3 gives about 175 kbit/s.
constexpr const char* kMp3Quality = "3";

// A temporary folder in which a program turns one file into another.
class Workbench {
public:
    explicit Workbench(std::string_view inputBytes) {
        // mkdtemp overwrites the six X in place with a unique ending, so the template must be a
        // writable string of our own.
        std::string name = fs::temp_directory_path() / "brenova-bake-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make the folder " + name);
        m_folder = name;
        writeFile(input(), inputBytes);
    }

    ~Workbench() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::string input() const { return m_folder / "input"; }
    std::string output() const { return m_folder / "output"; }

    // Returns what the program printed.
    std::string run(std::vector<std::string> command) const {
        std::vector<char*> arguments;
        // These pointers lead into the strings of command, which is taken by value and so outlives
        // the child. The extra slot holds the null that must end an argument list.
        arguments.reserve(command.size() + 1);
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);

        const std::string log = m_folder / "log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order matters: standard error is made a copy of standard output after that has been
        // pointed at the log, so both streams end up there.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error(fmt::format("cannot run {}; is it installed?", command.front()));

        int status = 0;
        // A status of 0 means a normal exit with code 0, so this catches an error code as well as
        // death by a signal.
        if (waitpid(child, &status, 0) != child || status != 0)
            throw std::runtime_error(fmt::format("{} failed: {}", command.front(), readFile(log)));
        return readFile(log);
    }

private:
    fs::path m_folder;
};

void appendLittleEndian(std::string& bytes, float sample) {
    // Full scale maps to 32767 either way; 0.6 becomes 19660, stored as the bytes CC 4C. Nothing
    // is clipped here: a sample beyond full scale would lose its upper bits and wrap, so the
    // caller must keep the peak below 1.
    const long value = std::lround(sample * std::numeric_limits<std::int16_t>::max());
    bytes += static_cast<char>(value);
    bytes += static_cast<char>(value >> 8);
}

} // namespace

std::string compileScore(const std::string& abc) {
    const Workbench bench(abc);
    const std::string said = bench.run({"abc2midi", bench.input(), "-o", bench.output()});
    if (said.find("Error") != std::string::npos || said.find("Warning") != std::string::npos)
        throw std::runtime_error("abc2midi " + said);
    return readFile(bench.output());
}

std::string encodeMp3(const Stereo& sound) {
    std::string samples;
    // The left side sets the count, so the right must be at least as long; mixDown() returns both
    // at one length.
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        appendLittleEndian(samples, sound.left[i]);
        appendLittleEndian(samples, sound.right[i]);
    }
    const Workbench bench(samples);
    const std::string kilohertz = fmt::format("{}", kSampleRate / 1000.0);
    // The input has no header, so its rate is stated in kilohertz (44100 would be given as 44.1).
    // Asking for the same rate on output keeps lame from picking a lower one to suit the quality.
    bench.run({"lame", "--quiet", "-r", "-s", kilohertz, "--little-endian", "-V", kMp3Quality, "--resample", kilohertz,
               bench.input(), bench.output()});
    return readFile(bench.output());
}

} // namespace bake::sound
