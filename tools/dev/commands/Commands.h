// The commands of brenova-dev. Each gives the program's exit status, or throws with a message for the user.
#pragma once

#include "dev/game/Damage.h"
#include "dev/game/Places.h"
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

struct PlaceOptions {
    std::string name;                // As brenova-dev places lists them: "road", "stage/3-2/won", "pause"...
    std::string without;             // An asset to leave out, as "img/StoryScene/skip.png", or to damage.
    Harm damage;                     // What becomes of it: taken away, or damaged whole or in one field.
    std::filesystem::path assetList; // Where to write the assets that the place looked for; empty for nowhere.
};

// Beside the list of the assets that a place opened, the members of the buttons that it tapped, one a line.
std::filesystem::path tapsFileOf(const std::filesystem::path& assetList);

// Beside it too, what the place uses: first how many frames its own part played, from where it arrived
// (dev::Game::arrive), past the way there that other places go too; then the files that it opened there, one a line. A
// place that only opens a file on its way may never read the field that is damaged, as a screen passed by shows no
// price; and of those that use a file, the one that plays on longest plays furthest through its values, as a stage won
// plays its waves to the last.
std::filesystem::path usesFileOf(const std::filesystem::path& assetList);

// Beside it too, the pictures that were decoded there, one a line: those that it drew, and those that it loaded ahead
// and that were decoded in the background as it drew. A picture damaged so that only decoding finds it is found only
// where it is decoded.
std::filesystem::path decodedFileOf(const std::filesystem::path& assetList);

// Whether a run with that damage draws what the place shows as it goes, as a listing does, rather than only where it
// ends: a damaged picture's data are read only as it is decoded for drawing.
bool drawsPictures(Damage damage);

// Every installed file, as its path in the install, in their order.
std::vector<std::string> installedFiles();

// The player's places (dev::playerPlaces), then a place for each screen of the gallery, "gallery/NAME".
Places allPlaces();

// Prints their names, one a line.
int listPlaces();

// Plays one place from a new save as far as it goes and, where a player can get to it, then looks for a way back to
// the main menu or a chooser (dev::findWayOut). Prints a line of JSON: the place, where it left the player ("refused"
// for a screen of the gallery that the game logged an error for), and the way back: "none" for a dead end, and "quit"
// where the game never showed its main menu and the player could end it, which is then all that there is to do. Refuses
// a name that is no place, and a damage that does not apply to the file. Ends with one of the statuses that
// dev/game/Damage.h lists.
int place(const Options& options, const PlaceOptions& how);

struct SweepOptions {
    std::size_t jobs = 5;
    // "PART" for the files whose paths hold it, in every place that opens them; "PART@PLACE" only in the places whose
    // names start with PLACE, so "@gallery/" is every file of the gallery. None for every installed file.
    // "PART~DAMAGE" (as dev::nameOf spells a dev::Damage: "cut", "zero"...), with or without "@PLACE", damages the
    // files instead of taking them away; "PART~DAMAGE:FIELD" only that field of a damage of one field.
    std::vector<std::string> cases;
    // What is done to each file of a case without "~": by default, it is taken away; and with no cases, every damage.
    std::vector<Damage> damages;
    // Of each damage of one field, the fields of a file that are tried at most, spread evenly through it and where
    // they start chosen by the seed (dev::sampledFields). Each number sampled is tried with each dev::kNumberDamages.
    std::size_t fields = 3;
    // Only prints the runs that it would play, FILE~DAMAGE@PLACE a line, once it has played each place whole.
    bool list = false;
    // Plays with the install's list of files, which refuses a changed file as a missing one: each damage, and a file
    // swapped for another installed one of its kind, once in each place, in a file that it uses. Without it, every
    // run reads the files as they are (brenova-dev --no-file-list), so that a damage of one field reaches its reader.
    bool withFileList = false;
};

// Plays every place once with every file there, noting which files each opens; then plays each place that opens a
// file without it, for each file, and each file damaged in each way that changes it (dev::Damage, one field at a time
// for the damages of one field, sampled) in one place that opens it and, for values, uses them (usesFileOf),
// `jobs` processes at a time. Fails on a death, a hang, a sanitizer's report, a log that does not
// name the missing or damaged file (numbers damaged into ones the game can use are not refused, and pass where the
// place plays to its end with no error), or a dead end in a place that a player reaches; and, for the whole install, on
// a place that fails with every file there and on a file that no place opens and that is not listed with its reason.
// Shows its progress on standard error as it goes; prints a line of JSON for each failed run as it ends, and a
// summary; keeps the logs of failed runs and says where. A case that names no file that its places open, or none that
// its damage changes, is refused.
int sweep(const Options& options, const SweepOptions& how);

// Saves a picture of every screen, or of those whose names hold one of `filters`. With `slideEvery` above 0, a screen
// that is a scene also gets two sheets of every so many frames: NAME-enter.png from the first frame that shows it as
// it slides in, and NAME-exit.png as it slides out when popped, to the first frame of the scene below.
int gallery(const Options& options, const std::filesystem::path& folder, const std::vector<std::string>& filters,
            int slideEvery = 0);

} // namespace dev
