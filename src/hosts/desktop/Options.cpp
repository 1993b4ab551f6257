/*
 * Reads the command line into an Options, then puts it into effect. parse changes no shared state;
 * apply does, in a set order: log level, settings file, the overrides from the command line, the
 * data folder and last the assets. Problems are thrown as StartError with a text for the user, and
 * a throw from apply leaves the earlier steps in force.
 */
#include "hosts/desktop/Options.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/Typeface.h"
#include "hosts/desktop/StartError.h"
#include "korvlib/config/Settings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr int kLeastHeight = 180;
constexpr int kGreatestHeight = 4320;
constexpr double kNarrowestShape = 4.0 / 3;
// 1366 / 768 is about 1.7786, just over 16:9, and 768 * 1.78 gives 1367.04.
constexpr double kWidestShape = 1.78; // 16:9, with room for 1366 x 768.

// Every complete bake holds this file.
constexpr const char* kAssetWitness = "strings_simplified_chinese.plist";

// 0 unless the whole text is a number that fits.
std::uint16_t toNumber(std::string_view text) {
    std::uint16_t number = 0;
    const char* end = text.data() + text.size();
    // "80a" stops short of the end and gives 0. For "70000", from_chars reads to the end but
    // leaves `number` alone, so its initial 0 is returned. Callers cannot tell a bad text from a
    // real "0".
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

// The game's folder under an XDG base folder. Empty when the user has no home either.
fs::path userFolder(const char* variable, const char* underHome) {
    // A relative or empty base is passed over, as the XDG rules ask, and the home folder is tried
    // next.
    if (const char* base = std::getenv(variable); base && fs::path(base).is_absolute())
        return fs::path(base) / "brenova";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / underHome / "brenova";
    return {};
}

// Only the default file may be absent. A file named by the user goes straight to load, and
// whatever problem that reports stops the start.
void loadSettings(fs::path file) {
    if (file.empty()) {
        const fs::path folder = userFolder("XDG_CONFIG_HOME", ".config");
        file = folder / "settings.json";
        if (std::error_code ignored; folder.empty() || !fs::exists(file, ignored))
            return;
    }
    if (const std::optional<std::string> problem = Korvlib::Settings::shared().load(file))
        throw StartError("bad settings file " + *problem);
}

void useDataFolder(fs::path folder) {
    if (folder.empty())
        folder = userFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty())
        throw StartError("there is no home folder to save in; name a folder with --data-dir");

    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories is content with a folder that exists already, even one that cannot be
    // written to, so access is asked as well. It is asked only if the first step succeeded, which
    // keeps the earlier error for the message.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw StartError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    // Made absolute, so a later change of the working directory does not move the saves.
    engine::files::setDataFolder(fs::absolute(folder));
}

void useAssetsOfProgram() {
    const fs::path folder = engine::files::assetFolderOfProgram();
    // Set before the check below, which looks for the witness by its bare name.
    engine::files::setAssetFolder(folder);
    if (!engine::files::exists(kAssetWitness))
        throw StartError(fmt::format("the assets are missing from {}; ./play builds them", folder.string()));
    engine::files::checkAhead(engine::kTextFont); // The first screen's, while the window is made.
}

} // namespace

engine::PixelSize parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = toNumber(text.substr(0, cross));
    const int height = cross == std::string_view::npos ? 0 : toNumber(text.substr(cross + 1));
    // Text without an "x" or with a bad number has become 0 by now and fails here. The 1 taken off
    // allows for a width rounded down: 4:3 at 200 high is 266.67, so 266x200 passes and 265x200
    // does not.
    if (height < kLeastHeight || height > kGreatestHeight || width < height * kNarrowestShape - 1 ||
        width > height * kWidestShape) {
        throw StartError(fmt::format("--size {}: expected WxH, {} to {} high and from 4:3 to 16:9, such as 1280x720",
                                     text, kLeastHeight, kGreatestHeight));
    }
    return {width, height};
}

void useServer(std::string_view address) {
    Korvlib::Settings& settings = Korvlib::Settings::shared();
    const std::size_t colon = address.find(':');
    const std::string_view host = address.substr(0, colon);
    // Without a port, the built-in default of a fresh Settings is used, not the port that a
    // settings file may have loaded.
    const std::uint16_t port =
        colon == std::string_view::npos ? Korvlib::Settings().gameServerPort : toNumber(address.substr(colon + 1));
    // Both parts are checked before either is stored, so a refused address leaves the settings as
    // they were.
    if (!Korvlib::Settings::isServerHost(host) || !Korvlib::Settings::isServerPort(port))
        throw StartError(fmt::format("--server {}: expected HOST or HOST:PORT", address));
    settings.gameServerHost = host;
    settings.gameServerPort = port;
}

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    // The parser's options write straight into this object by reference, so it must outlive the
    // call to parser.parse. What the user leaves out keeps the default from the struct.
    Options options;
    CLI::App parser("Brenova: run a bath house, and get every customer into the right pool.", "brenova");
    parser.set_version_flag("--version", "brenova " BRENOVA_VERSION);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The picture's size, from 4:3 to 16:9 (default 1136x640)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--data-dir", options.dataFolder, "Where the game saves (default $XDG_DATA_HOME/brenova)")
        ->type_name("DIR");
    parser
        .add_option("--settings", options.settingsFile,
                    "Service addresses, as JSON (default $XDG_CONFIG_HOME/brenova/settings.json)")
        ->type_name("FILE");
    parser.add_option("--server", options.server, "The game server")->type_name("HOST[:PORT]");
    parser.add_option("--banner-host", options.bannerHost, "The web server of the banners")->type_name("HOST[:PORT]");
    parser.add_flag("--verbose", options.verbose, "Print the debug log");
    parser.footer("./play also starts a local server, unless a server is set or it is given --offline.");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive as CLI::Success, which is itself a ParseError, so it
        // has to be caught first. exit prints the answer.
        parser.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

void Options::apply() const {
    if (verbose)
        engine::log::setThreshold(engine::log::Level::Debug);
    // The file comes first, so that --server and --banner-host win over what it says.
    loadSettings(settingsFile);
    if (server)
        useServer(*server);
    if (bannerHost)
        Korvlib::Settings::shared().bannerHost = *bannerHost;
    useDataFolder(dataFolder);
    useAssetsOfProgram();
}

} // namespace desktop
