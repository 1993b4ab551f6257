/*
 * Builds the board over the round's background and acts on what the player chooses there. Building
 * needs both the round from setUp() and the scene's preparation, and whichever comes second starts
 * it. Data that comes later only refreshes the board already built. From here the player goes on
 * to the loading scene or back to the round chooser.
 */
#include "screens/stage/result/EndlessRankScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/rounds/RoundResourceHelper.h"
#include "screens/stage/result/EndlessRankLayer.h"
#include "screens/stage/scene/GameLoadingScene.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

using namespace engine;

void EndlessRankScene::setStart(Data::GameStartData start) {
    setUp(std::move(start), std::nullopt);
}

void EndlessRankScene::setEnd(Data::GameStartData start, int score) {
    setUp(std::move(start), score);
}

// The game sets the round before the scene opens. A tool may open it first, and then builds it here.
void EndlessRankScene::setUp(Data::GameStartData start, std::optional<int> score) {
    m_start = std::move(start);
    m_score = score;
    m_hasStart = true;
    if (m_board)
        showBoard();
    else if (isPrepared())
        build();
}

void EndlessRankScene::initUI() {
    if (m_hasStart)
        build();
    raiseInitUIDoneEvent();
}

void EndlessRankScene::build() {
    // The background goes in first so that the board is drawn over it, and showBoard() needs the
    // m_board that addBoard() sets.
    addBackground();
    addBoard();
    showBoard();
}

void EndlessRankScene::showBoard() {
    // The test is whether there is a score, not its value, so a game that ended with 0 still
    // counts as played.
    if (m_score)
        m_board->changeToEnd(m_start.stage.getStageIndex(), *m_score);
    else
        m_board->changeToStart(m_start.stage.getStageIndex());
}

void EndlessRankScene::addBackground() {
    const char* file = UI::RoundResourceHelper::getInstance().getRoundBackgroundFilePath(m_start.stage.getStageIndex());
    if (!file)
        return;
    Sprite* background = Sprite::fromFile(file);
    const Size window = Director::shared().winSize();
    // Each axis has its own scale, so the picture fills the window even if that stretches it: 480
    // by 320 in a window of 960 by 480 is scaled by 2 and 1.5.
    background->setScaleX(window.width / background->contentSize().width);
    background->setScaleY(window.height / background->contentSize().height);
    background->setAnchor({});
    addChild(background);
}

void EndlessRankScene::addBoard() {
    auto& board = UI::LayoutFileHelper::create<UI::EndlessRankLayer>("ccb/EndlessRankLayer");
    board.startEvent.connect(this, &EndlessRankScene::onStart);
    board.restartEvent.connect(this, &EndlessRankScene::onStart);
    board.backEvent.connect(this, &EndlessRankScene::onBack);
    addChild(&board);
    m_board = &board;
}

void EndlessRankScene::onStart() {
    // Pushed and not replaced, so this scene stays on the stack beneath the game.
    SceneManager::sharedSceneManager().pushScene(GameLoadingScene::create(m_start));
}

void EndlessRankScene::onBack(int level) {
    auto* chooser = RoundChooserScene::create();
    chooser->setStage(level);
    SceneManager::sharedSceneManager().replaceScene(chooser);
}

} // namespace Controller
