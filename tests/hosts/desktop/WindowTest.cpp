// The window of a damaged install: it opens without its icon, and the log names the file.
#include "hosts/desktop/Window.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void expectOpensAndNamesTheIcon() {
    const desktop::Window window{{960, 640}, false};
    EXPECT_TRUE(test::logged("icon.png"));
}

TEST(DesktopWindow, OpensWithoutItsIconFile) {
    test::useScratchAssets();
    ASSERT_TRUE(fs::remove(test::scratchFolder() / "icon.png"));
    expectOpensAndNamesTheIcon();
}

TEST(DesktopWindow, OpensWithADamagedIconFile) {
    test::useScratchAssets();
    test::writeFile("icon.png", "\x89PNG, cut short");
    expectOpensAndNamesTheIcon();
}

} // namespace
