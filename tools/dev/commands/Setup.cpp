#include "dev/commands/Commands.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "hosts/desktop/DesktopServices.h"
#include "hosts/desktop/Options.h"

#include <cstdlib>

namespace dev {

namespace fs = std::filesystem;

Setup::Setup(const Options& options) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    if (options.dataFolder.empty()) {
        std::string name = fs::temp_directory_path() / "brenova-dev-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a data folder like " + name);
        m_throwAwayFolder = name;
    } else {
        fs::create_directories(options.dataFolder);
    }
    engine::files::setDataFolder(options.dataFolder.empty() ? m_throwAwayFolder : fs::absolute(options.dataFolder));
    engine::files::setAssetFolder(engine::files::assetFolderOfProgram());

    engine::clock::stopAt(engine::clock::milliseconds());
    engine::clock::setRandomSeed(options.seed);

    desktop::connectServices([](const std::string&) {});
    if (!options.server.empty())
        desktop::useServer(options.server);
}

Setup::~Setup() {
    std::error_code ignored;
    if (!m_throwAwayFolder.empty())
        fs::remove_all(m_throwAwayFolder, ignored);
}

} // namespace dev
