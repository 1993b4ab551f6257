/*
 * Runs the built game and a probe program as separate processes, and judges them by the lines they
 * print and their exit status. start() gives each a bare environment, so a test names any display
 * or video driver itself. Reading a line also serves as the wait: a test goes on once the program
 * has said that it reached a certain point.
 */
#include "hosts/desktop/Process.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test::Process;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

// For a user whose home is the scratch folder, and who has only the display that `environment` gives.
Process start(const fs::path& program, const Words& options, const Words& environment = {}) {
    // `env -i` drops the variables of whoever runs the tests, so neither their display nor their
    // own configuration folders can leak in.
    Words command{"env", "-i", "HOME=" + test::scratchFolder().string(), "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=0"};
    // SDL connects to D-Bus and never shuts that library down.
    command.push_back("LSAN_OPTIONS=print_suppressions=0:suppressions=" +
                      test::writeFile("leaks", "leak:libdbus-1\n").string());
    // These must stand before the program, because `env` takes the first word without an equals
    // sign as the command to run.
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(program);
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
}

// Exactly one line may appear, on either output stream. The status must be above zero, which rules
// out success and also a crash, since wait() gives -1 for a signal.
void expectRefusal(Process&& program, const char* reason) {
    EXPECT_THAT(program.readToEnd(), ElementsAre(AllOf(StartsWith("brenova: "), HasSubstr(reason))));
    EXPECT_GT(program.wait(), 0) << reason;
}

const fs::path kGame = Process::built("brenova");
const fs::path kProbe = Process::built("window-probe");

TEST(DesktopProgram, SaysInOneLineWhyItCannotStart) {
    const std::string malformed = test::writeFile("malformed.json", "{\"gameServerHost\": ");
    const std::string mistyped = test::writeFile("mistyped.json", R"({"gameServerPort": "high"})");
    // The settings refuse what --server refuses.
    const std::string portless = test::writeFile("portless.json", R"({"gameServerPort": 0})");
    const std::string slashed = test::writeFile("slashed.json", R"({"gameServerHost": "a/b"})");
    // The sizes probe both ends of the accepted shapes: 640x640 is 1.00, below 4:3, and 2560x1080
    // is about 2.37, above 16:9. The last row, 1366x768, is about 1.779, a hair over 16:9 (1.778),
    // yet it must pass the shape check and fail for want of a display. The data folder is placed
    // beneath a plain file, where no folder can be made.
    const struct {
        Words options;
        const char* reason;
    } cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size"}, "--size"},
        {{"--size", "large"}, "--size large"},
        {{"--size", "1280x720p"}, "--size 1280x720p"},
        {{"--size", "0x0"}, "--size 0x0"},
        {{"--size", "640x640"}, "4:3"},
        {{"--size", "2560x1080"}, "16:9"},
        {{"--server", "host:70000"}, "--server host:70000"},
        {{"--server", ":80"}, "--server :80"},
        {{"--server", "host:0"}, "--server host:0"},
        {{"--server", "a/b"}, "--server a/b"},
        {{"--settings", "/absent.json"}, "/absent.json"},
        {{"--settings", malformed}, "malformed.json"},
        {{"--settings", mistyped}, "gameServerPort"},
        {{"--settings", portless}, R"("gameServerPort" is 0)"},
        {{"--settings", slashed}, R"("gameServerHost" must be a host)"},
        {{"--data-dir", malformed + "/save"}, "data folder"},
        {{"--size", "1366x768"}, "no display"},
    };
    for (const auto& [options, reason] : cases)
        expectRefusal(start(kGame, options), reason);

    expectRefusal(start(kGame, {}, {"DISPLAY=:54321"}), "cannot open the display");

    // The copy stands alone, without the `share/brenova` folder that belongs beside the program's
    // own folder.
    const fs::path strayCopy = test::scratchFolder() / "brenova";
    fs::copy(kGame, strayCopy);
    expectRefusal(start(strayCopy, {}), "assets are missing");
}

// An install without the main menu's layout: the game gets as far as the tip of its gestures, and stays there, telling
// the player why, until it is asked to end. Then it says why in one line, and fails.
TEST(DesktopProgram, SaysWhyItCouldNotReachTheMainMenu) {
    const fs::path install = test::scratchFolder() / "install";
    fs::create_directories(install / "bin");
    fs::create_directories(install / "share/brenova");
    fs::copy(kGame, install / "bin/brenova");
    const fs::path assets = kGame.parent_path().parent_path() / "share/brenova";
    // The folders are made anew and the files linked, so one file can be left out without touching
    // the built assets.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path name = fs::relative(entry.path(), assets);
        if (entry.is_directory())
            fs::create_directories(install / "share/brenova" / name);
        else if (name != "ccb/MainLayer.xml")
            fs::create_symlink(entry.path(), install / "share/brenova" / name);
    }

    // SDL's offscreen driver lets the game open its window with no display at all.
    Process game = start(install / "bin/brenova", {}, {"SDL_VIDEODRIVER=offscreen"});
    EXPECT_THAT(game.readLine(), HasSubstr("MainScene is not shown: ccb/MainLayer.xml is missing or damaged"));
    // The line just read proves that the game is running and has met the damage. Only then is it
    // asked to end, so the signal cannot arrive during startup.
    game.terminate();
    EXPECT_THAT(game.readToEnd(),
                ElementsAre(StartsWith("brenova: the main menu cannot open: ccb/MainLayer.xml is missing or damaged")));
    // Being asked to end doesn't turn this into a success: the status must still report the
    // failure.
    EXPECT_GT(game.wait(), 0);
}

TEST(DesktopProgram, TellsItsVersionWithoutADisplay) {
    Process game = start(kGame, {"--version"});
    EXPECT_THAT(game.readToEnd(), ElementsAre(StartsWith("brenova 1.")));
    EXPECT_EQ(game.wait(), 0);
}

TEST(DesktopProgram, TakesTheUsersSettingsUnlessAnOptionSaysOtherwise) {
    // The path lies under the scratch home, which start() passes as HOME.
    test::writeFile(".config/brenova/settings.json", R"({"gameServerHost": "file", "gameServerPort": 1234})");
    const Words unseen{"SDL_VIDEODRIVER=offscreen"};

    EXPECT_EQ(start(kProbe, {}, unseen).readLine(), "ready for file:1234");
    // A server given without a port gets 8998, not the file's 1234: the option replaces host and
    // port together. Each probe here is a temporary, ended and waited for before the next line
    // starts another.
    EXPECT_EQ(start(kProbe, {"--server", "option"}, unseen).readLine(), "ready for option:8998");
    EXPECT_EQ(start(kProbe, {"--server", "option:77"}, unseen).readLine(), "ready for option:77");
    EXPECT_TRUE(fs::is_directory(test::scratchFolder() / ".local/share/brenova"));
}

TEST(DesktopProgram, ARealWindowTakesDragsKeysAndSignals) {
    // With `-displayfd 1` the X server picks a free display number and prints it once it's ready,
    // so reading that line is both the wait and the answer. `exec` puts the server in the shell's
    // place, so the signal that ends this process reaches it. It is declared before the probe and
    // therefore outlives it.
    Process screen({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x800x24 2>/dev/null"});
    const std::string display = "DISPLAY=:" + screen.readLine();
    Process probe = start(kProbe, {"--size", "960x640"}, {display});
    ASSERT_THAT(probe.readLine(), StartsWith("ready"));

    // Runs commands on the window found by its exact title, which they call %1. With `-w`,
    // positions count from that window's top left corner.
    const auto xdotool = [&](const std::string& commands) {
        Process tool({"env", display, "sh", "-c", "xdotool search --name '^Brenova$' " + commands});
        EXPECT_EQ(tool.wait(), 0) << commands;
    };

    // The pointer goes 300 right and 200 up, in a window at full scale, and the drop position
    // shows the same distance.
    xdotool("mousemove -w %1 100 540 mousedown 1 mousemove -w %1 250 400 mousemove -w %1 400 340 mouseup 1");
    EXPECT_EQ(probe.readLine(), "dropped at 300 200");

    // Half the scale, between bars that are 100 wide.
    xdotool("windowsize --sync %1 680 320 mousemove -w %1 300 170 mousedown 1 mousemove -w %1 250 195 mouseup 1");
    // The picture is 480 wide inside 680, so a window pixel counts double. The pointer moves 50
    // left and 25 down, which is 100 and 50 in the game: from 300 200 to 200 150.
    EXPECT_EQ(probe.readLine(), "dropped at 200 150");

    xdotool("windowfocus --sync %1 && xdotool key Escape");
    EXPECT_EQ(probe.readLine(), "back");

    // Hiding and showing the window must be reported as two separate changes, in this order.
    xdotool("windowunmap --sync %1 windowmap --sync %1");
    EXPECT_EQ(probe.readLine(), "background");
    EXPECT_EQ(probe.readLine(), "foreground");

    probe.terminate();
    // A polite end passes through the background first, and unlike the failed start above it exits
    // with zero.
    EXPECT_THAT(probe.readToEnd(), ElementsAre("background", "ended"));
    EXPECT_EQ(probe.wait(), 0);
}

} // namespace
