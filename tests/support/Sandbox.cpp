/*
 * Gives each test a fresh environment and fails it when its error log differs from what it
 * announced. A listener sets up folders, clock, seed and log sink before a test, and on its end
 * shuts the engine down, checks the log and deletes the folders. The free functions reach that
 * listener through one global pointer, which main() sets before any test runs.
 */
#include "support/Sandbox.h"

#include "dev/offscreen/AssetOverlay.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace test {

namespace fs = std::filesystem;

namespace {

bool holds(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

class Sandbox : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        // mkdtemp() writes the unique name over the X's in place, so test programs that run side
        // by side get separate folders.
        std::string name = fs::temp_directory_path() / "brenova-test-XXXXXX";
        m_root = mkdtemp(name.data());
        m_scratch = m_root / "scratch";
        fs::create_directory(m_scratch);
        fs::create_directory(m_root / "data");

        // Set anew for each test, since an earlier one in the same process may have switched the
        // list off or moved the asset folder.
        engine::files::checkAgainstList(true);
        engine::files::setAssetFolder(engine::files::assetFolderOfProgram());
        engine::files::setDataFolder(m_root / "data");
        engine::clock::stopAt(kStartSeconds * 1000);
        engine::clock::setRandomSeed(1);
        engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            // The sink runs on whichever thread logs, so the lines are guarded.
            const std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
            if (level == engine::log::Level::Error)
                m_errors.emplace_back(line);
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The singletons end while the sink is still in place, so errors logged during shutdown
        // count too. The folders go last, after whatever might still write to them.
        restart();
        engine::log::setSink({});
        checkErrors();
        m_lines.clear();
        m_errors.clear();
        m_expected.clear();
        fs::remove_all(m_root);
    }

    void expect(std::string_view text) { m_expected.emplace_back(text); }

    bool logged(std::string_view text) {
        const std::lock_guard lock(m_mutex);
        return std::ranges::any_of(m_lines, [&](const std::string& line) { return holds(line, text); });
    }

    std::vector<std::string> errors() {
        const std::lock_guard lock(m_mutex);
        return m_errors;
    }

    const fs::path& scratch() const { return m_scratch; }

private:
    // Checks both ways by substring, not by count: one expected "missing" covers two errors that
    // hold the word, but an expected text that no error holds is a failure as well.
    void checkErrors() const {
        for (const std::string& line : m_errors) {
            if (std::ranges::none_of(m_expected, [&](const std::string& text) { return holds(line, text); }))
                ADD_FAILURE() << "Unexpected error in the log: " << line;
        }
        for (const std::string& text : m_expected) {
            if (std::ranges::none_of(m_errors, [&](const std::string& line) { return holds(line, text); }))
                ADD_FAILURE() << "No error in the log holds: " << text;
        }
    }

    fs::path m_root;
    fs::path m_scratch;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_expected;
};

Sandbox* sandbox = nullptr; // Owned by the test runner.

} // namespace

void expectError(std::string_view text) {
    sandbox->expect(text);
}

bool logged(std::string_view text) {
    return sandbox->logged(text);
}

std::vector<std::string> errorsLogged() {
    return sandbox->errors();
}

const fs::path& scratchFolder() {
    return sandbox->scratch();
}

// The write replaces a link that useScratchAssets() made; it never goes through it.
fs::path writeFile(std::string_view name, std::string_view content) {
    fs::path path = scratchFolder() / name;
    // A failed write fails the test without stopping it, and the path is returned all the same.
    EXPECT_TRUE(engine::files::write(path, content)) << path;
    return path;
}

void useScratchAssets() {
    dev::overlayAssets(scratchFolder());
}

void restart() {
    engine::Director::shutDown();
}

} // namespace test

int main(int argc, char** argv) {
    // Set before anything starts SDL, which reads its driver names when it initialises. A last
    // argument of 1 overrides the caller's environment; the 0 below lets a value from outside
    // stand.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // HTTP clients that honour this variable take `*` as every host, so requests to a loopback
    // server bypass a proxy set on the machine.
    setenv("no_proxy", "*", 1);
    setenv("LP_NUM_THREADS", "0", 0); // Tests run side by side, so Mesa's own threads would only get in the way.

    testing::InitGoogleMock(&argc, argv);
    test::sandbox = new test::Sandbox;
    // GoogleTest calls the end events in reverse order of listeners, so failures added in
    // OnTestEnd() come before the default printer reports the result.
    testing::UnitTest::GetInstance()->listeners().Append(test::sandbox);
    return RUN_ALL_TESTS();
}
