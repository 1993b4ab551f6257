// brenova-dev: the real game without a window, for looking at it, scripting it and measuring it.
#include "dev/commands/Commands.h"
#include "engine/io/Files.h"
#include "hosts/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

// Declares the commands with their options, then parses. A command runs inside app.parse, from its
// callback, so the variables that options write to and commands read are locals of main, captured
// by reference, and must be declared outside any narrower scope. The command's result comes back
// through `status`.
int main(int argc, char** argv) {
    CLI::App app("Runs Brenova without a window.");
    // Exactly one command: none, or two, is a parse error.
    app.require_subcommand(1);
    // So that the options of every command may also follow it.
    app.fallthrough();
    bool withoutFileList = false;
    app.add_flag("--no-file-list", withoutFileList,
                 "Read the assets as they are, not against the list of installed files, which refuses one that was "
                 "changed; for trying a change to a baked file, and for damaging one field at a time");

    int status = EXIT_SUCCESS;
    dev::Options options;
    // Gives a command the options that all of them share and wraps its `run`. The command is
    // returned so that the caller can add options of its own, which works after `run` was made
    // because `run` reads its variables only when it is called.
    const auto addCommand = [&](const char* name, const char* description, std::function<int()> run) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("--seed", options.seed, "The seed of all chance");
        command->add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = desktop::parseSize(text); }, "WxH, in pixels");
        // `run` is a parameter that ends with addCommand, so it is moved in; `status` and the flag
        // belong to main and are captured by reference, the flag being read only after parsing has
        // set it.
        return command->callback([&status, &withoutFileList, run = std::move(run)] {
            // Has to be set before the command opens its first asset.
            engine::files::checkAgainstList(!withoutFileList);
            status = run();
        });
    };

    CLI::App* drive = addCommand("drive", "Play by commands from standard input", [&] { return dev::drive(options); });
    drive->add_option("--data-dir", options.dataFolder, "The save's folder; a throw-away one by default");
    drive->add_option("--server", options.server, "HOST[:PORT] of the game server");

    dev::AutoplayOptions how;
    CLI::App* autoplay =
        addCommand("autoplay", "Play stages as a person would", [&] { return dev::autoplay(options, how); });
    CLI::Option* stage = autoplay->add_option("--stage", how.stage, "ROUND-SECTION, from 1-1; section 5 is endless");
    // Bound to no variable: it changes nothing by itself, and serves to spell out the default and
    // to be refused together with --stage.
    autoplay->add_flag("--all")->description("The 48 stages of the campaign, as by default")->excludes(stage);
    autoplay->add_option("--pace", how.pace, "The seconds that a drag takes")->check(CLI::Range(0.05, 10.0));
    autoplay->add_flag("--idle", how.idle, "Do nothing once the stage has begun");
    autoplay->add_flag("--draw", how.draw, "Draw every frame");

    addCommand("bench", "Measure speed and memory", [&] { return dev::bench(options); });

    std::string goal;
    // The empty group name keeps this command out of the help. Without a goal, `goal` stays empty
    // and counts as "context", since only "game" passes true.
    CLI::App* start = addCommand("start", "", [&] { return dev::start(options, goal == "game"); })->group("");
    start->add_option("goal", goal)->check(CLI::IsMember({"game", "context"}));

    // At 60 frames a second this is about 28 minutes of game time.
    long frames = 100'000;
    addCommand("monkey", "Play at random, to find crashes", [&] {
        return dev::monkey(options, frames);
    })->add_option("--frames", frames, "How long to play");

    addCommand("places", "List the places that place and sweep play", [] { return dev::listPlaces(); });

    dev::PlaceOptions place;
    CLI::App* placeCommand = addCommand("place", "Play one place from a new save, and look for the way back",
                                        [&] { return dev::place(options, place); });
    placeCommand->add_option("name", place.name, "As places lists them: road, stage/3-2/won, pause...")->required();
    placeCommand->add_option("--without", place.without, "An asset to leave out, as img/StoryScene/skip.png");
    // The name is turned into a damage while the options are parsed, so `place.damage` is ready
    // when the command runs. It applies to the file of --without, hence the need for that option.
    placeCommand
        ->add_option_function<std::string>(
            "--damage", [&](const std::string& name) { place.damage = dev::harmNamed(name); },
            "Damage the file of --without instead, as the sweep spells it: cut, class, neg, max, or a damage of one "
            "field with the field, as zero:3")
        ->needs("--without");
    placeCommand->add_option("--list-assets", place.assetList, "Write the assets that the place opens to this file");

    dev::SweepOptions sweepHow;
    CLI::App* sweep =
        addCommand("sweep", "Play each place without each file that it opens, or with it damaged, in turn",
                   [&] { return dev::sweep(options, sweepHow); });
    sweep->add_option("--jobs", sweepHow.jobs, "Places played at once")->check(CLI::Range(1, 64));
    // The comma splits one argument into several names, so "cut,zero" adds two damages to the
    // list. When the option is absent the list stays empty.
    sweep
        ->add_option_function<std::vector<std::string>>(
            "--damage",
            [&](const std::vector<std::string>& names) {
                for (const std::string& name : names)
                    sweepHow.damages.push_back(dev::damageNamed(name));
            },
            "What is done to the files: missing, cut (its first half), class (no registered class), neg (every number "
            "-1), max (every number 2147483647); one number at zero, minus (-1), int (2147483647), huge (1e30), "
            "fraction (2.5) or string; ref (a reference to a file not installed), tag (a button's tag that no handler "
            "knows), header (a PNG's header at 1 x 1), flip (a bit of a PNG's data); twice (an entry's id set to "
            "another's), empty (a list emptied), number (a list made a number), kind (a customer's kind that no "
            "factory "
            "makes), loop (a reference to its own file), other (a reference to another installed file of its kind); by "
            "default missing for cases, and all of them with none")
        ->delimiter(',');
    sweep->add_option("--fields", sweepHow.fields, "Of each damage of one field, the fields of a file tried at most")
        ->check(CLI::PositiveNumber);
    sweep->add_flag("--list", sweepHow.list, "Only list the runs that it would play, FILE~DAMAGE@PLACE a line");
    sweep->add_flag("--with-file-list", sweepHow.withFileList,
                    "Play with the list of installed files: each damage, and a file swapped for another of its kind, "
                    "once in each place; without it every run reads the files as they are");
    // Kept as plain text here; the sweep itself takes the parts apart.
    sweep->add_option(
        "cases", sweepHow.cases,
        "PART[~DAMAGE][@PLACE]: the files whose paths hold PART, in the places whose names start with "
        "PLACE; with ~DAMAGE (~cut, ~zero...) damaged so instead of missing, and ~DAMAGE:FIELD only in that field");

    std::filesystem::path folder;
    std::vector<std::string> filters;
    // Zero means no sheets of slides. The check on --slides refuses zero, so this value stands
    // only for an absent option.
    int slideEvery = 0;
    CLI::App* gallery = addCommand("gallery", "Save a picture of every screen",
                                   [&] { return dev::gallery(options, folder, filters, slideEvery); });
    // The first word after the command is the folder and the rest are filters: "gallery out shop
    // road" writes to out, with the filters shop and road.
    gallery->add_option("folder", folder, "Where the pictures go")->required();
    gallery->add_option("names", filters, "Only the screens whose names hold one of these");
    gallery->add_option("--slides", slideEvery, "Also a sheet of every Nth frame as each scene slides in and out")
        ->check(CLI::PositiveNumber);

    // The commands run within parse, so these handlers also cover what a command throws, not only
    // bad options.
    try {
        // CLI::ParseError is itself a std::runtime_error, so its handler has to come first. A
        // request for help arrives there too; exit prints the text and returns 0 for it.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::runtime_error& error) {
        // Reports a command that failed at run time. Exceptions that are not runtime errors, such
        // as std::logic_error, are not caught here.
        fmt::print(stderr, "brenova-dev: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return status;
}
