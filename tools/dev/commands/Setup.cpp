/*
 * Readies the process for one run of the game, with its folders, a stopped clock and seeded random
 * numbers. These settings are global, so a Setup must be made before whatever reads them. A
 * throw-away data folder lasts as long as its Setup.
 */
#include "dev/commands/Commands.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "hosts/desktop/DesktopServices.h"
#include "hosts/desktop/Options.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace dev {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(std::string_view kind) {
    std::string name = fs::temp_directory_path() / fmt::format("brenova-{}-XXXXXX", kind);
    // Replaces the X's within the string itself, so the path is taken from it only afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder like " + name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    if (!m_kept)
        fs::remove_all(m_path, ignored);
}

Setup::Setup(const Options& options) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    if (options.dataFolder.empty())
        m_throwAwayFolder.emplace("data");
    else
        fs::create_directories(options.dataFolder);
    engine::files::setDataFolder(m_throwAwayFolder ? m_throwAwayFolder->path() : fs::absolute(options.dataFolder));
    engine::files::setAssetFolder(engine::files::assetFolderOfProgram());

    engine::clock::stopAt(engine::clock::milliseconds());
    engine::clock::setRandomSeed(options.seed);

    desktop::connectServices([](const std::string&) {});
    if (!options.server.empty())
        desktop::useServer(options.server);
}

} // namespace dev
