/*
 * Plays the campaign with an automatic player until no stage follows, checking that each win
 * leaves a score, while the loop's own StageInfo and the game's next button advance side by side
 * and so must agree on the stage.
 */
#include "dev/game/AutoPlayer.h"
#include "dev/game/Stages.h"
#include "player/User.h"
#include "player/UserDataHelper.h"
#include "screens/stage/result/GameResultLayer.h"
#include "support_game/Scenario.h"

namespace {

using Data::StageInfo;

using Campaign = test::Scenario;

TEST_F(Campaign, IsWonFromANewSaveToTheLastBoss) {
    dev::showFirstRound(*this);
    dev::chooseStage(*this, 0);
    const auto diamonds = Data::User::getInstance().getDiamond();
    Utils::UserDataHelper& saved = Utils::UserDataHelper::getInstance();

    for (StageInfo stage;; stage = stage.nextStage()) {
        SCOPED_TRACE(stage.getName());
        ASSERT_TRUE(dev::AutoPlayer(*this, {}).play().won);
        ASSERT_TRUE(waitUntil([this] { return find<UI::GameResultLayer>() != nullptr; }));
        wait(2);
        EXPECT_GT(saved.getStageScore(stage.getStageIndex(), stage.getSection()), 0);
        if (!stage.hasNextStage())
            break;
        dev::followNextButton(*this);
    }

    EXPECT_FALSE(find("m_nextButton"));
    // Rounds count from zero, so the last one unlocked is the count less one.
    EXPECT_EQ(saved.getMaxRoundUnlocked(), StageInfo::kRoundCount - 1);
    EXPECT_GE(Data::User::getInstance().getDiamond(), diamonds);
}

} // namespace
