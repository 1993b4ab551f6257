/*
 * Prepares the engine once for a fuzzing process and turns input bytes into choices. The clock and
 * the random seed are fixed, so that an input gives the same run again.
 */
#include "FuzzSupport.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

namespace {

constexpr std::int64_t kStartMilliseconds = 1'705'320'000'000;

// In memory where the system has such a folder, since the store writes through to the disk.
std::filesystem::path makeDataFolder() {
    const std::filesystem::path shared = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(shared) ? shared : std::filesystem::temp_directory_path();
    std::string name = parent / "brenova-fuzz-XXXXXX";
    // Replaces the trailing Xs in the string itself, so name holds the real path afterwards.
    if (!mkdtemp(name.data()))
        std::abort();
    return name;
}

std::filesystem::path& dataFolder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void setUp() {
    static const bool done = [] {
        // This first call creates the static path before the exit handler is registered, so the
        // handler runs before the path is destroyed.
        dataFolder() = makeDataFolder();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder(), ignored);
        });
        engine::files::setDataFolder(dataFolder());
        engine::files::setAssetFolder(engine::files::assetFolderOfProgram());
        engine::clock::stopAt(kStartMilliseconds);
        engine::clock::setRandomSeed(1);
        engine::log::setThreshold(engine::log::Level::Error);
        // An error in the log ends the process, which the fuzzer sees as a crash.
        engine::log::setSink([](engine::log::Level level, std::string_view) {
            if (level == engine::log::Level::Error)
                std::abort();
        });
        return true;
    }();
    (void)done;
}

// The first byte picks, the others are left for the caller: 7 with 3 choices gives 1. Empty input
// leaves choice untouched, and choices must not be 0.
bool choose(const std::uint8_t* data, std::size_t size, std::size_t choices, Choice& choice) {
    if (size == 0)
        return false;
    choice = {data[0] % choices, {data + 1, size - 1}};
    return true;
}

} // namespace fuzz
