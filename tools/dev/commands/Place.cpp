// One place of the game, played in this process from a new save, perhaps without one file.
#include "dev/commands/Commands.h"
#include "dev/gallery/Gallery.h"
#include "dev/game/Places.h"
#include "dev/game/WayOut.h"
#include "dev/offscreen/AssetOverlay.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "korvlib/config/JsonWriter.h"
#include "screens/menu/title/MainScene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace dev {

namespace fs = std::filesystem;

namespace {

// Carries such an exception past the place's own catch.
struct Escaped {
    std::string what;
};

// Of the frames played, one in this many is drawn where pictures are to be decoded: often enough for every picture
// shown to be decoded, as it is on a screen.
constexpr int kPlayedFramesPerDrawing = 30;
// At the end, frames are drawn until no picture has been decoded nor put on the card for this long, or for at most the
// other: decodes run in the background, and each frame starts a few and uploads one.
constexpr auto kQuietDecoding = std::chrono::milliseconds(300);
constexpr auto kLongestDecoding = std::chrono::seconds(20);
constexpr auto kDecodingPoll = std::chrono::milliseconds(10);

bool isPicture(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg");
}

// The assets that were looked for and that the install holds, and the pictures among them that were decoded: a
// texture reads its file once to be made, and again only to be decoded, in the background or as it is first drawn.
class AssetList {
public:
    void note(std::string_view path) {
        const std::lock_guard lock(m_mutex);
        std::string normal = fs::path(path).lexically_normal().string();
        m_sinceArrival.insert(normal);
        m_paths.insert(std::move(normal));
    }

    // The place's own part begins: what it opened on its way there is not what it uses.
    void arrive() {
        const std::lock_guard lock(m_mutex);
        m_sinceArrival.clear();
        m_framesSinceArrival = 0;
    }

    void noteFrame() { ++m_framesSinceArrival; } // Only ever on the game's thread.

    // The place has played its part in one try: what it opened since it arrived (or since the try began, for a place
    // that is all its own part) is what it uses. A place may be played more than once, looking for a way back.
    void played() {
        const std::lock_guard lock(m_mutex);
        m_used.merge(m_sinceArrival);
        m_sinceArrival.clear();
        m_ownFrames = std::max(m_ownFrames, m_framesSinceArrival);
        m_framesSinceArrival = 0;
    }

    void noteDecoded(std::string_view path) {
        const std::lock_guard lock(m_mutex);
        m_decoded.emplace(fs::path(path).lexically_normal().string());
        ++m_decodes;
    }

    int decodes() {
        const std::lock_guard lock(m_mutex);
        return m_decodes;
    }

    void noteTap(std::string name) { m_tapped.insert(std::move(name)); }

    void write(const fs::path& file) {
        const fs::path baked = engine::files::assetFolderOfProgram();
        std::ofstream out(file);
        const std::lock_guard lock(m_mutex);
        for (const std::string& path : m_paths) {
            std::error_code ignored;
            if (fs::is_regular_file(baked / path, ignored))
                out << path << '\n';
        }
        std::ofstream used(usesFileOf(file));
        used << m_ownFrames << '\n';
        for (const std::string& path : m_used) {
            std::error_code ignored;
            if (fs::is_regular_file(baked / path, ignored))
                used << path << '\n';
        }
        std::ofstream taps(tapsFileOf(file));
        for (const std::string& name : m_tapped)
            taps << name << '\n';
        std::ofstream decoded(decodedFileOf(file));
        for (const std::string& path : m_decoded)
            decoded << path << '\n';
    }

private:
    std::mutex m_mutex;
    std::set<std::string> m_paths;
    std::set<std::string> m_sinceArrival;
    std::set<std::string> m_used;
    long m_framesSinceArrival = 0;
    long m_ownFrames = 0;           // Of the longest try.
    std::set<std::string> m_tapped; // Only ever on the game's thread.
    std::set<std::string> m_decoded;
    int m_decodes = 0;
};

// A screen of the gallery is shown when the game brought it up without an error: a screen that a file fails always
// logs the one line of its refusal, also one that is refused after it prepared (a market whose rows all fail), which
// leaves the empty scene behind it, or a pop-up that is not added. Only the error lines of its bringing up count.
Place galleryPlace(const Exhibit& exhibit) {
    return {"gallery/" + exhibit.name, PlaceKind::Gallery, "shown", [exhibit](Game& game, ScriptedServer& server) {
                game.launchEmpty();
                game.arrive();
                std::atomic<int> errors = 0;
                engine::log::setSink([&errors](engine::log::Level level, std::string_view) {
                    errors += level == engine::log::Level::Error ? 1 : 0;
                });
                try {
                    exhibit.bringUp(game, server);
                    game.frames();
                } catch (...) {
                    engine::log::setSink({});
                    throw;
                }
                engine::log::setSink({});
                return std::string(errors == 0 ? "shown" : "refused");
            }};
}

// As buttonOf names it: by its member, or by its tag where it has none.
std::string buttonNamed(const engine::Node& node) {
    return node.name().empty() ? fmt::format("#{}", node.tag()) : std::string(node.name());
}

// What the player sees is drawn, so that every picture on screen is read.
void look(Game& game) {
    try {
        game.screenshot();
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "brenova-dev: the screen could not be drawn: {}\n", error.what());
    }
}

// Draws until the decodes that drawing started are done and no picture waits to go on the card, so that a picture that
// is found damaged only as it is decoded has been logged. A decode still running is waited for however long it is
// quiet, as it may be on a loaded machine.
void finishDecoding(Game& game, AssetList& looked) {
    const engine::Renderer& renderer = engine::Renderer::shared();
    const auto start = std::chrono::steady_clock::now();
    auto changed = start;
    int decodes = looked.decodes();
    std::size_t bytes = renderer.textureBytes();
    for (auto now = start; (now - changed < kQuietDecoding || renderer.isDecoding()) && now - start < kLongestDecoding;
         now = std::chrono::steady_clock::now()) {
        look(game);
        std::this_thread::sleep_for(kDecodingPoll);
        const int nowDecodes = looked.decodes();
        const std::size_t nowBytes = renderer.textureBytes();
        if (nowDecodes != decodes || nowBytes != bytes)
            changed = std::chrono::steady_clock::now();
        decodes = nowDecodes;
        bytes = nowBytes;
    }
}

// In the overlay `folder`: takes the file away, or puts a damaged copy of the baked one in place of its link.
void damageAsset(const fs::path& folder, const std::string& file, const Harm& damage) {
    const fs::path baked = engine::files::assetFolderOfProgram() / file;
    std::optional<std::string> content;
    if (damage.damage != Damage::Missing) {
        std::ifstream in(baked, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), {}};
        const std::vector<std::string> files = installedFiles();
        const auto contentOf = [](std::string_view other) -> std::optional<std::string> {
            std::ifstream in(engine::files::assetFolderOfProgram() / other, std::ios::binary);
            if (!in)
                return std::nullopt;
            return std::string{std::istreambuf_iterator<char>(in), {}};
        };
        content = damaged(whole, damage, Installed{.file = file, .files = files, .contentOf = contentOf});
        if (!content)
            throw std::runtime_error(fmt::format("the damage {} leaves {} as it is", nameOf(damage), file));
    }
    if (!fs::remove(folder / file))
        throw std::runtime_error("there is no asset " + file);
    if (content)
        std::ofstream(folder / file, std::ios::binary) << *content;
}

} // namespace

std::filesystem::path tapsFileOf(const std::filesystem::path& assetList) {
    return fs::path(assetList).concat(".taps");
}

std::filesystem::path usesFileOf(const std::filesystem::path& assetList) {
    return fs::path(assetList).concat(".uses");
}

std::filesystem::path decodedFileOf(const std::filesystem::path& assetList) {
    return fs::path(assetList).concat(".decoded");
}

bool drawsPictures(Damage damage) {
    return damage == Damage::Flip || damage == Damage::Header;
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

Places allPlaces() {
    Places places = playerPlaces();
    for (const auto list : kGallery) {
        for (const Exhibit& exhibit : list())
            places.push_back(galleryPlace(exhibit));
    }
    return places;
}

int listPlaces() {
    for (const Place& place : allPlaces())
        fmt::print("{}\n", place.name);
    return EXIT_SUCCESS;
}

int place(const Options& options, const PlaceOptions& how) {
    const Places places = allPlaces();
    const auto chosen = std::ranges::find(places, how.name, &Place::name);
    if (chosen == places.end())
        throw std::runtime_error(fmt::format("there is no place {}; brenova-dev places lists them", how.name));

    std::optional<TemporaryFolder> assets;
    if (!how.without.empty()) {
        assets.emplace("assets");
        overlayAssets(assets->path());
        damageAsset(assets->path(), how.without, how.damage);
    }
    // A listing, and a run of a damaged picture, draw what the place shows as it goes, so that the pictures shown are
    // decoded as on a screen; other runs draw only where they end.
    const bool draws = !how.assetList.empty() || drawsPictures(how.damage.damage);
    AssetList looked;
    if (draws) {
        engine::files::setAssetObserver([&looked, game = std::this_thread::get_id()](std::string_view path) {
            looked.note(path);
            // Off the game's thread a picture is read only to be decoded; on it, to be decoded once its texture is
            // made, and before that to be loaded.
            const auto* renderer = engine::existingSingleton<engine::Renderer>();
            if (isPicture(path) &&
                (std::this_thread::get_id() != game || (renderer && renderer->findTexture(path) != nullptr)))
                looked.noteDecoded(path);
        });
    }

    // A walk that finds no way back is tried again from the start with another first step, up to all of them.
    std::string reached;
    Walk walk;
    bool sawMainMenu = false;
    try {
        for (int attempt = 0;
             attempt == 0 || (walk.home.empty() && !(walk.quit && !sawMainMenu) && attempt < walk.firstChoices);
             ++attempt) {
            const Setup setup(options);
            if (assets)
                engine::files::setAssetFolder(assets->path());
            Game game(options.size);
            ScriptedServer server(engine::files::dataFolder() / "server");
            game.onEscape = [](const std::exception& escaped) { throw Escaped{escaped.what()}; };
            int played = 0;
            game.afterFrame = [&](double) {
                looked.noteFrame();
                sawMainMenu = sawMainMenu || game.isAt<Controller::MainScene>();
                if (draws && ++played % kPlayedFramesPerDrawing == 0)
                    look(game);
            };
            if (!how.assetList.empty()) {
                game.beforeTap = [&looked](const engine::Node& node) { looked.noteTap(buttonNamed(node)); };
                game.onArrival = [&looked] { looked.arrive(); };
                looked.arrive();
            }
            try {
                const std::string there = chosen->play(game, server);
                reached = attempt == 0 ? there : reached;
            } catch (const std::runtime_error& error) {
                reached = attempt == 0 ? "stopped" : reached;
                fmt::print(stderr, "brenova-dev: {} stopped: {}\n", chosen->name, error.what());
            }
            game.afterFrame = {};
            looked.played();
            if (draws)
                finishDecoding(game, looked);
            else
                look(game);
            if (!isReachable(chosen->kind))
                break;
            walk = findWayOut(game, attempt);
            fmt::print(stderr, "brenova-dev: the way back, try {}: {} -> {}\n", attempt + 1,
                       fmt::join(walk.steps, ", "), walk.home.empty() ? "nowhere" : walk.home);
        }
    } catch (const Escaped& escaped) {
        engine::files::setAssetObserver({});
        fmt::print(stderr, "brenova-dev: an exception escaped the game, which a real host dies of: {}\n", escaped.what);
        return kEscapedStatus;
    }
    engine::files::setAssetObserver({});
    if (!how.assetList.empty())
        looked.write(how.assetList);

    Korvlib::JsonWriter json;
    json.beginObject().member("place", chosen->name).member("kind", std::string(nameOf(chosen->kind)));
    json.member("without", how.without)
        .member("damage", std::string(nameOf(how.damage)))
        .member("reached", reached)
        .member("goal", chosen->goal);
    // A game whose main menu never came has nothing to go back to, and the player must be able to end it.
    const std::string wayOut = !walk.home.empty()          ? walk.home
                               : !sawMainMenu && walk.quit ? std::string("quit")
                                                           : std::string("none");
    if (isReachable(chosen->kind))
        json.member("wayOut", wayOut).member("sawMainMenu", sawMainMenu);
    json.endObject();
    fmt::print("{}\n", json.text());
    return EXIT_SUCCESS;
}

} // namespace dev
