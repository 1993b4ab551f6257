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
    setUp(std::move(start));
    if (m_board)
        m_board->changeToStart(m_start.stage.getStageIndex());
}

void EndlessRankScene::setEnd(Data::GameStartData start, int score) {
    setUp(std::move(start));
    if (m_board)
        m_board->changeToEnd(m_start.stage.getStageIndex(), score);
}

void EndlessRankScene::setUp(Data::GameStartData start) {
    m_start = std::move(start);
    if (m_board)
        return;
    addBackground();
    addBoard();
}

void EndlessRankScene::addBackground() {
    const char* file = UI::RoundResourceHelper::getInstance().getRoundBackgroundFilePath(m_start.stage.getStageIndex());
    Sprite* background = file ? Sprite::fromFile(file) : nullptr;
    if (!background)
        return;
    const Size window = Director::shared().winSize();
    background->setScaleX(window.width / background->contentSize().width);
    background->setScaleY(window.height / background->contentSize().height);
    background->setAnchor({});
    addChild(background);
}

void EndlessRankScene::addBoard() {
    m_board = UI::LayoutFileHelper::loadIfPresent<UI::EndlessRankLayer>("ccb/EndlessRankLayer");
    if (!m_board)
        return;
    m_board->startEvent.connect(this, &EndlessRankScene::onStart);
    m_board->restartEvent.connect(this, &EndlessRankScene::onStart);
    m_board->backEvent.connect(this, &EndlessRankScene::onBack);
    addChild(m_board);
}

void EndlessRankScene::onStart() {
    SceneManager::sharedSceneManager().pushScene(GameLoadingScene::create(m_start));
}

void EndlessRankScene::onBack(int level) {
    auto* chooser = RoundChooserScene::create();
    chooser->setStage(level);
    SceneManager::sharedSceneManager().replaceScene(chooser);
}

} // namespace Controller
