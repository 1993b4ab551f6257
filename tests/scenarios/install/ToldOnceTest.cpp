// One missing file in one run gives one error line for each screen that it refuses, and nothing more: not a line for
// each frame of its sheet, each key of the string table, each load or unload of a resource group, each tip.
#include "dev/game/Retold.h"
#include "dev/game/Road.h"
#include "screens/menu/title/MainScene.h"
#include "support_game/DamagedAssets.h"
#include "support_game/Scenario.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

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

// The sheet of every screen, which the tips' box comes from too, and its picture; the first round's sheet; the game's
// resource group; the string table; the sheet of the rounds' thumbnails, loaded ahead of the chooser's cards; the
// font of every text, the tips' too.
INSTANTIATE_TEST_SUITE_P(OneFileMissing, ToldOnce,
                         testing::Values("img/Common.plist", "img/Common.png", "img/Gameing.png",
                                         "conf/Stage/resource/common.conf", "strings_simplified_chinese.plist",
                                         "img/RoundThumb.plist", "fonts/FZHTJW--GB1-0.ttf"));

// Every scene makes its tip first, and the tip's box comes from the sheet that most screens need: a screen refused for
// the sheet later is the one line, and names the sheet rather than a picture in it; where none is, the tip's own line
// is.
class TipWithoutItsSheet : public test::Scenario {
protected:
    TipWithoutItsSheet() {
        test::removeAsset(UI::kCommonSheet);
        test::expectError(UI::kCommonSheet);
        launchEmpty();
        frames(3);
    }
};

TEST_F(TipWithoutItsSheet, IsToldByTheScreenThatTheSheetRefusesAlone) {
    open(Controller::MainScene::create());
    restart();
    EXPECT_THAT(test::errorsLogged(),
                testing::ElementsAre(testing::StartsWith("MainScene is not shown: img/Common.plist is missing")));
}

TEST_F(TipWithoutItsSheet, IsToldOnceAsItsSceneIsLeftWhereNoScreenIsRefused) {
    EXPECT_THAT(test::errorsLogged(), testing::IsEmpty());
    restart();
    EXPECT_THAT(test::errorsLogged(),
                testing::ElementsAre("img/Common.plist is missing or damaged (it cannot be read); the tips' box is "
                                     "left out"));
}

} // namespace
