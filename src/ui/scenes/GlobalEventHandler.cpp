/*
 * The adapter's two events are connected here to static functions, which hand the text on to the
 * scene manager for its current scene.
 */
#include "ui/scenes/GlobalEventHandler.h"

#include "engine/core/Singleton.h"
#include "online/clients/LoginClients.h"
#include "player/User.h"
#include "ui/scenes/GlobalEventAdapter.h"
#include "ui/scenes/SceneManager.h"

namespace Controller {

GlobalEventHandler& GlobalEventHandler::getInstance() {
    return engine::singleton<GlobalEventHandler>();
}

void GlobalEventHandler::init() {
    GlobalEventAdapter& adapter = GlobalEventAdapter::getInstance();
    adapter.paySuccessEvent.connect(this, paySuccessSlot);
    adapter.tipEvent.connect(this, showTips);
}

void GlobalEventHandler::paySuccessSlot(const std::string& text) {
    // The purchase is recorded before the login is sent, so the mark does not depend on how the
    // login turns out.
    Data::User::getInstance().setPurchased(true);
    engine::make<Model::UserStandAloneClient>()->postLogin();
    showTips(text);
}

void GlobalEventHandler::showTips(const std::string& text) {
    SceneManager::sharedSceneManager().showTips(text);
}

} // namespace Controller
