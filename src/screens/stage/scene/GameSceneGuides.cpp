/*
 * Runs a stage's tutorials while the real game is held under PauseReason::Tutorial. A tutorial
 * either takes the place of the regular stage layer, through runGuide and back through
 * onGuideFinish, or lies over it as tips in the message layer. Each one is built by createOrNull,
 * and when that gives null the game is neither held nor changed.
 */
#include "rules/RegularGame.h"
#include "screens/stage/boss/BossGuiderTipsFactory.h"
#include "screens/stage/hud/GameUILayer.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "screens/stage/tutorial/GuideBossStageLayers.h"
#include "screens/stage/tutorial/GuideItem.h"
#include "screens/stage/tutorial/GuideNormalStageLayer.h"
#include "screens/stage/tutorial/GuideTips.h"
#include "screens/stage/tutorial/GuideTroubleStageLayer.h"
#include "ui/resources/MissingAsset.h"
#include "ui/resources/ResourceManager.h"

namespace Controller {

using Data::StageInfo;

namespace {

constexpr StageInfo kNormalGuideStage{0, 0};
constexpr StageInfo kTroubleGuideStage{0, 1};
constexpr StageInfo kHappyGuideStage{1, 0};

constexpr int kIceGuideRound = 0;
constexpr int kDarkGuideRound = 1;
constexpr int kLastRound = StageInfo::kRoundCount - 1;

// A tutorial whose files are missing is left out (UI::createOrNull). The stage is whole without it.
constexpr std::string_view kTutorial = "the tutorial";

} // namespace

// False both for another stage and for a tutorial that could not be built, so the answer tells
// whether a tutorial is now running, not whether the stage has one.
bool GameScene::doNormalGuide() {
    if (stageInfo() != kNormalGuideStage)
        return false;
    return runGuide(UI::createOrNull(kTutorial, [this] {
        return UI::GuideNormalStageLayer::create(m_game->getStageIndex(), loadStageResources());
    }));
}

bool GameScene::doTroubleGuide() {
    if (stageInfo() != kTroubleGuideStage)
        return false;
    return runGuide(UI::createOrNull(kTutorial, [this] {
        return UI::GuideTroubleStageLayer::create(m_game->getStageIndex(), loadStageResources());
    }));
}

// Rounds 0 and 1 bring a stage layer of their own and the last round brings nothing. The rounds
// between get tips over the boss stage, and those hold the model alone.
void GameScene::doBossGuide(int round) {
    if (round == kIceGuideRound) {
        runGuide(UI::createOrNull(
            kTutorial, [this, round] { return UI::GuideIceboundBossStageLayer::create(round, loadStageResources()); }));
        return;
    }
    if (round == kDarkGuideRound) {
        runGuide(UI::createOrNull(
            kTutorial, [this, round] { return UI::GuideDarkBossStageLayer::create(round, loadStageResources()); }));
        return;
    }
    if (round == kLastRound)
        return;

    if (UI::GuideTips* tips =
            UI::createOrNull(kTutorial, [round] { return UI::BossGuiderTipsFactory::getBossGuiderTips(round); })) {
        pauseModel(PauseReason::Tutorial);
        tips->clickedEvent.connect(this, &GameScene::onStoryFinish);
        m_messageLayer->addGuideTips(tips);
    }
}

void GameScene::doGuideItem() {
    if (stageInfo() != kHappyGuideStage)
        return;
    constexpr bool kHappySlot = true;
    UI::GuideItem* guide = UI::createOrNull(kTutorial, [] { return UI::GuideItem::create(kHappySlot); });
    if (!guide)
        return;
    m_hud->showItemGuide(kHappySlot, true);
    pauseModel(PauseReason::Tutorial);
    m_messageLayer->addGuideTips(guide);
    guide->finishedEvent.connect(this, &GameScene::onGuideItemEnd);
    guide->diamondGuideEvent.connect(m_hud, &UI::GameUILayer::onDiamondGuideStart);
}

bool GameScene::runGuide(UI::GuideStageLayer* guide) {
    if (!guide)
        return false;
    pauseModel(PauseReason::Tutorial);
    m_hud->setVisible(false);
    // Connected before doGuide, so that a tutorial which ends at once is still heard.
    guide->finishEvent.connect(this, &GameScene::onGuideFinish);
    // No cleanup, since the regular layer has to come back when the tutorial ends. The reference
    // in m_stageLayer keeps it alive while it is off screen.
    replaceRunStageLayer(guide, false);
    guide->doGuide();
    return true;
}

void GameScene::onGuideFinish() {
    // The regular layer goes back first, because resumeGame wakes whichever stage layer is
    // current. The tutorial's layer is not needed again, so this swap cleans up.
    replaceRunStageLayer(m_stageLayer, true);
    m_hud->setVisible(true);
    resumeGame(PauseReason::Tutorial);
}

void GameScene::onGuideItemEnd() {
    onGuideFinish();
    m_hud->showDiamondGuide(false);
}

void GameScene::onStoryFinish() {
    resumeModel(PauseReason::Tutorial);
    m_messageLayer->removeGuideTips();
}

} // namespace Controller
