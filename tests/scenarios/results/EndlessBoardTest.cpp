/*
 * Drives the endless ranking board, first as a layer fed with stored text and then inside its
 * scene. The table of cases stores a text, enters a score on board 3, and compares both the five
 * labels and the text stored afterwards. The second test takes a score through a quit and a new
 * launch, then follows the buttons out to the round chooser and to the loading of a game.
 */
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/stage/result/EndlessRankLayer.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "screens/stage/scene/GameLoadingScene.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"

#include <fmt/format.h>

using namespace UI;
using namespace Controller;

namespace {

class EndlessBoard : public test::Scenario {
protected:
    EndlessBoard() { launchEmpty(); }

    // "150 90* 0 0 0": a star marks what blinks.
    std::string places() const {
        std::string shown;
        for (std::size_t place = 0; place < EndlessRankLayer::kPlaces; ++place) {
            const std::string name = fmt::format("m_score{}", place);
            shown += fmt::format("{}{}{}", place ? " " : "", textOf(name), get(name).runningActionCount() ? "*" : "");
        }
        return shown;
    }

    static Utils::UserDataHelper& store() { return Utils::UserDataHelper::getInstance(); }
};

TEST_F(EndlessBoard, EntersAScoreIntoWhateverIsStored) {
    // An equal score goes in ahead of the old one: 40 into 50 40 30 20 10 gives 50 40* 40 30 20,
    // and 10 drops out. Entries that are not whole numbers count as nothing, and a list keeps its
    // stored length, so [1] becomes [8] though 8 and 1 are both shown. Text that does not fit is
    // left untouched while the board still shows the score.
    const struct {
        const char* before;
        int score;
        const char* shown;
        const char* after; // Null when it is as before.
    } cases[] = {
        {"", 70, "70* 0 0 0 0", R"({"3":[70,0,0,0,0]})"},
        {"{}", 0, "0* 0 0 0 0", R"({"3":[0,0,0,0,0]})"},
        {R"({"3":[50,40,30,20,10], "7":[9]})", 40, "50 40* 40 30 20", R"({"3":[50,40,40,30,20],"7":[9]})"},
        {R"({"3":[50,40,30,20,10]})", 5, "50 40 30 20 10", nullptr},
        {R"({"2":[0,0,0,0,0],"3":[0,0,0,0,0]})", 6, "6* 0 0 0 0", R"({"2":[0,0,0,0,0],"3":[6,0,0,0,0]})"},
        {R"({"1":"x"})", 8, "8* 0 0 0 0", R"({"1":"x","3":[8,0,0,0,0]})"},
        {R"({"7":[7302E308]})", 8, "8* 0 0 0 0", R"({"7":[null],"3":[8,0,0,0,0]})"},
        {R"({"3":[1],"7":[7302E308]})", 8, "8* 1 0 0 0", R"({"3":[8],"7":[null]})"},
        {R"({"3":["a",2.5,null,30,[],99]})", 8, "30 8* 0 0 0", R"({"3":[30,8,0,0,0,99]})"},
        {R"({"3":12})", 8, "8* 0 0 0 0", nullptr},
        {R"({"3":[50,)", 8, "8* 0 0 0 0", nullptr},
        {"[1,2]", 8, "8* 0 0 0 0", nullptr},
    };
    for (const auto& game : cases) {
        SCOPED_TRACE(game.before);
        store().setEndlessScore(game.before);
        auto& board = show(LayoutFileHelper::createIfPresent<EndlessRankLayer>("ccb/EndlessRankLayer"));
        board.changeToEnd(3, game.score);
        EXPECT_EQ(places(), game.shown);
        EXPECT_EQ(store().getEndlessScore(), game.after ? game.after : game.before);
        // Labels are looked up by name, so this board has to go before the next one is shown.
        board.removeFromParent();
    }
}

TEST_F(EndlessBoard, KeepsAScoreOverARestartAndLeadsToTheGameOrBack) {
    const Data::GameStartData endless{{1, Data::StageInfo::kEverSection}, {}};
    open(EndlessRankScene::create()).setEnd(endless, 4200);
    EXPECT_EQ(textOf("m_score"), "4200");
    EXPECT_FALSE(find("m_startButton"));
    tap("onBtnBackUpInside");
    EXPECT_TRUE(waitForScene<RoundChooserScene>());

    quit();
    launchEmpty();
    open(EndlessRankScene::create()).setStart(endless);
    // No star here: a board opened from the start side has no new score to blink.
    EXPECT_EQ(places(), "4200 0 0 0 0");
    EXPECT_FALSE(find("m_score"));
    EXPECT_FALSE(find("m_restartButton"));
    tap("m_startButton");
    EXPECT_TRUE(waitUntil([this] { return isAt<GameLoadingScene>(); }));
}

} // namespace
