#include "screens/boot/GameHelperScene.h"

#include "engine/scene/Director.h"
#include "korvlib/text/StringHelper.h"
#include "screens/menu/title/MainScene.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"

#include <fmt/format.h>

namespace Controller {

namespace {

constexpr float kShownSeconds = 1.2f;

// Below the lasting tip, which takes the touches; the back key still reaches it.
class LeaveOnBackLayer : public engine::Layer {
public:
    LeaveOnBackLayer() { setBackKeyEnabled(true); }
    void onBackKey() override { engine::Director::shared().end(); }
};

} // namespace

void GameHelperScene::initUI() {
    // The tip shows for a moment and has nothing to tap: without it, the launch goes on to the main menu all the same.
    if (engine::Node* tip = UI::LayoutFileHelper::createIfPresent("ccb/GestureTipLayer", this))
        addChild(tip);
    scheduleOnce(&GameHelperScene::startGame, kShownSeconds);
    raiseInitUIDoneEvent();
}

void GameHelperScene::startGame() {
    MainScene* menu = MainScene::create();
    menu->prepareFailedEvent.connect(this, [this, menu](const std::string&) { cannotStart(menu->whyRefused()); });
    SceneManager::sharedSceneManager().replaceScene(menu);
}

// Every way on goes through the main menu. Without it the player is told so for as long as they stay, and the back key
// or the window's closing ends the game, which tells its host why.
void GameHelperScene::cannotStart(const std::string& why) {
    SceneManager::sharedSceneManager().setWhyNotStarted(
        fmt::format("the main menu cannot open: {}", why.empty() ? "it could not be prepared" : why));
    showTipsForever(localized("tip_cannot_start"), 0);
    addChild(engine::make<LeaveOnBackLayer>());
}

} // namespace Controller
