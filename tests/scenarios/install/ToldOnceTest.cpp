// One missing file in one run gives one error line for each screen that it refuses, and nothing more: not a line for
// each frame of its sheet, each key of the string table, each load of a resource group, each time a tip is shown.
#include "dev/game/Retold.h"
#include "dev/game/Road.h"
#include "support_game/DamagedAssets.h"
#include "support_game/Scenario.h"

#include <fmt/format.h>

#include <string>

namespace {

class ToldOnce : public test::Scenario, public testing::WithParamInterface<const char*> {};

TEST_P(ToldOnce, ARoadWithoutTheFileTellsItOnceForEachScreenThatItRefuses) {
    const char* file = GetParam();
    test::removeAsset(file);
    test::expectError(file);
    dev::playRoad(*this);

    std::string log;
    for (const std::string& line : test::errorsLogged())
        log += fmt::format("error: {}\n", line);
    const std::optional<dev::Retelling> retold = dev::retoldIn(log);
    EXPECT_FALSE(retold) << retold->line << "\n" << log;
}

// The sheet of every screen, the first round's and the game's; the game's resource group; the string table.
INSTANTIATE_TEST_SUITE_P(OneFileMissing, ToldOnce,
                         testing::Values("img/Common.png", "img/Gameing.png", "conf/Stage/resource/common.conf",
                                         "strings_simplified_chinese.plist"));

} // namespace
