/*
 * Bakes the assets, then draws what the command line names and writes it as a PNG. main() parses
 * and bakes first, because render() reads the baked output. Faults in the bake do not stop the
 * picture, but they do make the exit code a failure; an exception is printed and ends the program
 * the same way.
 */
#include "SourceFolder.h"
#include "bake/Baker.h"
#include "bake/source/Expression.h"
#include "dev/offscreen/OffscreenHost.h"
#include "engine/core/Color.h"
#include "engine/io/Files.h"
#include "preview/Subjects.h"

#include <CLI/CLI.hpp>

namespace {

// The initial values double as the defaults that the help text shows.
struct Options {
    std::string subject;
    std::vector<std::string> names;
    std::string output = "preview.png";
    std::string backdrop = "#7fa3b0";
    float zoom = 1;
    int frames = 8;
    std::pair<int, int> screen{dev::kPhoneFrameSize.width, dev::kPhoneFrameSize.height};
};

void describe(CLI::App& app, Options& options) {
    app.description("Bakes the assets that have changed, and renders some of them to a PNG:\n"
                    "  PATH [FILTER...]              what the art sources with PATH in their path declare\n"
                    "  armature NAME [MOVEMENT...]   a strip of frames for each movement\n"
                    "  layout NAME...                layouts, by the names that the game loads");
    // Applies only to options added after it, so it has to come first.
    app.option_defaults()->always_capture_default();
    app.add_option("subject", options.subject)->required();
    app.add_option("names", options.names);
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("-b,--backdrop", options.backdrop, "The colour behind everything");
    app.add_option("-z,--zoom", options.zoom, "Pixels per point of armatures")->check(CLI::Range(0.1, 8.0));
    // At least 2, because a strip of a movement that does not loop is divided into one step fewer
    // than its frames.
    app.add_option("-f,--frames", options.frames, "Frames in a strip")->check(CLI::Range(2, 120));
    // 1024x768 is split at the x into width and height, and the range holds for each of them.
    app.add_option("-s,--screen", options.screen, "The screen of layouts, in pixels: 1024x768")
        ->delimiter('x')
        ->check(CLI::Range(1, engine::kMaxTextureSide));
}

void render(const Options& options, const bake::Folders& folders) {
    // Declared first and so destroyed last: the drawing below needs its context.
    const dev::OffscreenHost host({options.screen.first, options.screen.second});
    engine::files::setAssetFolder(folders.output);
    bake::Plan plan(folders.sources, folders.cache);
    const auto backdrop = engine::Color::hex(bake::toColour(options.backdrop));
    preview::Studio studio{bake::readCatalogue(plan), plan.cache(),
                           preview::ContactSheet({backdrop.r, backdrop.g, backdrop.b, backdrop.a}), options.zoom,
                           options.frames};

    const auto& names = options.names;
    // Without a name, "armature" falls through to showSources() and is taken as part of a path,
    // like any other subject.
    if (options.subject == "armature" && !names.empty())
        preview::showMovements(studio, names.front(), {names.begin() + 1, names.end()});
    else if (options.subject == "layout")
        preview::showLayouts(studio, names);
    else
        preview::showSources(studio, options.subject, names);

    // Checked before writing, so a mistyped name leaves an earlier PNG as it was.
    if (studio.sheet.empty())
        throw std::runtime_error("Nothing has that name");
    bake::writeFile(options.output, studio.sheet.compose().toPng());
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app;
    Options options;
    describe(app, options);
    CLI11_PARSE(app, argc, argv);

    const bake::Folders folders{kSourceFolder, engine::files::assetFolderOfProgram(), bake::userCacheFolder()};
    const bake::Report report = bake::bakeAssets(folders);
    bake::print(report);
    render(options, folders);
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
