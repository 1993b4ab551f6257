#include "dev/game/AutoPlayer.h"
#include "player/User.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/rounds/RoundThumbSprite.h"
#include "screens/menu/title/MainScene.h"
#include "screens/stage/result/GameResultLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "support_game/Scenario.h"
#include "ui/touch/Clickables.h"

#include <algorithm>

namespace {

using namespace Controller;
using Data::StageInfo;

class Campaign : public test::Scenario {
protected:
    void goThroughMenusToFirstStage() {
        launch();
        ASSERT_TRUE(waitForScene<MainScene>());
        wait(2);
        tap("m_btnStart");
        settle();
        tap(get<UI::ClickedSprite>());
        ASSERT_TRUE(waitForScene<RoundChooserScene>());
        const auto cards = findAll<UI::RoundThumbSprite>();
        tap(**std::ranges::find(cards, 0, &engine::Node::tag));
        settle();
        tap(*get("m_labelButtons").childByTag(0));
        ASSERT_TRUE(waitUntil([this] { return isAt<GameScene>(); }));
        frames();
    }

    void followNextButton() {
        const engine::Ref<SceneBase> finished = &scene();
        tap("m_nextButton");
        ASSERT_TRUE(waitUntil([&] { return &scene() != finished && isAt<GameScene>(); }));
        frames();
    }
};

TEST_F(Campaign, IsWonFromANewSaveToTheLastBoss) {
    ASSERT_NO_FATAL_FAILURE(goThroughMenusToFirstStage());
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
        ASSERT_NO_FATAL_FAILURE(followNextButton());
    }

    EXPECT_FALSE(find("m_nextButton"));
    EXPECT_EQ(saved.getMaxRoundUnlocked(), StageInfo::kRoundCount - 1);
    EXPECT_GE(Data::User::getInstance().getDiamond(), diamonds);
}

} // namespace
