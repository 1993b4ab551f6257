// One missing file in one run gives one error line for each screen that it refuses, and nothing more (but the one line
// of a part left out before any screen refused it): not a line for each frame of its sheet, each key of the string
// table, each load or unload of a resource group, each tip.
#include "dev/game/Retold.h"
#include "dev/game/Road.h"
#include "support_game/DamagedAssets.h"
#include "support_game/Scenario.h"

#include <fmt/format.h>

#include <ostream>
#include <string>

namespace {

struct Missing {
    const char* file;
    // Whether a part that its screen is whole without, and that comes before any screen that the file refuses, names it
    // first: the tips' box of the first scene.
    bool isToldAhead;
};

void PrintTo(const Missing& missing, std::ostream* out) {
    *out << missing.file;
}

class ToldOnce : public test::Scenario, public testing::WithParamInterface<Missing> {};

TEST_P(ToldOnce, ARoadWithoutTheFileTellsItOnceForEachScreenThatItRefuses) {
    const auto [file, isToldAhead] = GetParam();
    test::removeAsset(file);
    test::expectError(file);
    dev::playRoad(*this);

    std::string log;
    for (const std::string& line : test::errorsLogged())
        log += fmt::format("error: {}\n", line);
    const std::optional<dev::Retelling> retold = dev::retoldIn(log);
    if (!isToldAhead) {
        EXPECT_FALSE(retold) << retold->line << "\n" << log;
        return;
    }
    ASSERT_TRUE(retold) << log;
    EXPECT_EQ(retold->lines, retold->screens + 1) << log;
    EXPECT_EQ(retold->line, "error: " + test::errorsLogged().front()) << log;
    EXPECT_EQ(retold->line.find(" is not shown: "), std::string::npos) << log;
}

// The sheet of every screen, the first round's and the game's; the game's resource group; the string table.
INSTANTIATE_TEST_SUITE_P(OneFileMissing, ToldOnce,
                         testing::Values(Missing{"img/Common.png", true}, Missing{"img/Gameing.png", false},
                                         Missing{"conf/Stage/resource/common.conf", false},
                                         Missing{"strings_simplified_chinese.plist", false}));

} // namespace
