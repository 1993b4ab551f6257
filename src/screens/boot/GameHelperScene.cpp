#include "screens/boot/GameHelperScene.h"

#include "screens/menu/title/MainScene.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

namespace {

constexpr float kShownSeconds = 1.2f;

} // namespace

void GameHelperScene::initUI() {
    addChild(UI::LayoutFileHelper::loadIfPresent("ccb/GestureTipLayer", this));
    scheduleOnce(&GameHelperScene::startGame, kShownSeconds);
    raiseInitUIDoneEvent();
}

void GameHelperScene::startGame() {
    SceneManager::sharedSceneManager().replaceScene(MainScene::create());
}

} // namespace Controller
