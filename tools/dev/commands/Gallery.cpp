#include "dev/gallery/Gallery.h"

#include "dev/commands/Commands.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace dev {

namespace log = engine::log;

namespace {

void takePicture(const Exhibit& exhibit, const Options& options, const std::filesystem::path& folder) {
    const Setup setup(options);
    Game game(options.size);
    ScriptedServer server(engine::files::dataFolder() / "server");
    game.launchEmpty();
    exhibit.bringUp(game, server);
    game.frames();
    if (!game.screenshot().save(folder / (exhibit.name + ".png")))
        throw std::runtime_error("the picture cannot be written");
}

} // namespace

int gallery(const Options& options, const std::filesystem::path& folder, const std::vector<std::string>& filters) {
    std::atomic<int> errors = 0;
    log::setSink([&errors](log::Level level, std::string_view) { errors += level == log::Level::Error; });
    std::filesystem::create_directories(folder);

    for (const auto list : kGallery) {
        for (const Exhibit& exhibit : list()) {
            const auto matches = [&](const std::string& part) { return exhibit.name.find(part) != std::string::npos; };
            if (!filters.empty() && std::ranges::none_of(filters, matches))
                continue;
            fmt::print(stderr, "{}\n", exhibit.name);
            try {
                takePicture(exhibit, options, folder);
            } catch (const std::exception& error) {
                log::error("{}: {}", exhibit.name, error.what());
            }
        }
    }
    log::setSink({});
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace dev
