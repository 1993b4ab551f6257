#include "screens/boot/GameHelperScene.h"

#include "screens/menu/title/MainScene.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

namespace {

constexpr float kShownSeconds = 1.2f;

} // namespace

void GameHelperScene::initUI() {
    // The tip shows for a moment and has nothing to tap: without it, the launch goes on to the main menu all the same.
    if (engine::Node* tip = UI::LayoutFileHelper::createIfPresent("ccb/GestureTipLayer", this))
        addChild(tip);
    scheduleOnce(&GameHelperScene::startGame, kShownSeconds);
    raiseInitUIDoneEvent();
}

void GameHelperScene::startGame() {
    SceneManager::sharedSceneManager().replaceScene(MainScene::create());
}

} // namespace Controller
