// The commands of brenova-dev. Each gives the program's exit status, or throws with a message for the user.
#pragma once

#include "dev/offscreen/OffscreenHost.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

class Game;

struct Options {
    engine::PixelSize size = kPhoneFrameSize;
    std::uint32_t seed = 1;
    std::filesystem::path dataFolder; // Empty for a throw-away one.
    std::string server;
};

struct AutoplayOptions {
    std::string stage; // "3-2"; empty for the whole campaign.
    float pace = 0.5f;
    bool idle = false;
    bool draw = false;
};

// A new folder of the system's temporary ones, named after `kind`, removed with everything in it at the end unless it
// is kept.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view kind);
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    std::filesystem::path m_path;
    bool m_kept = false;
};

// What a host does before the game starts: folders, a stopped clock, the seed, the desktop's services with no links
// opened and no sound. A throw-away data folder goes with this object, which must outlive the Game.
class Setup {
public:
    explicit Setup(const Options& options);

private:
    std::optional<TemporaryFolder> m_throwAwayFolder;
};

// The server lives in real time, so frames slow down a little while it owes an answer.
void waitWithServer(Game& game, float seconds);

// Reads commands from standard input, and answers each with a line of JSON.
int drive(const Options& options);

// Plays each stage from a new save, and prints a line of JSON for it. Fails if one stalls or an error is logged.
int autoplay(const Options& options, const AutoplayOptions& how);

// Prints the figures of speed and memory as one JSON object.
int bench(const Options& options);

// For the benchmark to time: gets as far as the game's first frame, or only as far as a GL context, and ends.
int start(const Options& options, bool withGame);

// Plays at random for at least that many frames, and fails if an error is logged. Each sitting takes the next
// seed, which is printed, so that it can be played again alone.
int monkey(Options options, long frames);

struct RoadOptions {
    std::string without;             // An asset to leave out, as "img/StoryScene/skip.png".
    std::filesystem::path assetList; // Where to write the assets that the road looked for; empty for nowhere.
};

// Plays a new player's way from launch to the first stage's result (dev::playRoad) as far as it goes, and prints how
// far that was.
int road(const Options& options, const RoadOptions& how);

// Lists the assets that the road looks for, then plays it once without each of those whose paths hold one of
// `filters` (all of them without filters), `jobs` at a time. Fails, and prints why, if a run dies, hangs, has a
// sanitizer's report, or does not name the missing file in its log, and then keeps the logs and says where. A filter
// that holds no asset of the road is refused.
int sweep(const Options& options, std::size_t jobs, const std::vector<std::string>& filters);

// Saves a picture of every screen, or of those whose names hold one of `filters`. With `slideEvery` above 0, a screen
// that is a scene also gets two sheets of every so many frames: NAME-enter.png from the first frame that shows it as
// it slides in, and NAME-exit.png as it slides out when popped, to the first frame of the scene below.
int gallery(const Options& options, const std::filesystem::path& folder, const std::vector<std::string>& filters,
            int slideEvery = 0);

} // namespace dev
