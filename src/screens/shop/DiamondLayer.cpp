/*
 * Runs the shop from the tap that opens it to its closing, with one shared slot that holds the
 * layer. show() fills the slot and sends the login, onLogined() puts the layer into the scene, and
 * hide() empties the slot. The login can answer after the shop has closed, so its handlers first
 * ask isCurrent() before they touch a scene.
 */
#include "screens/shop/DiamondLayer.h"

#include "engine/controls/Button.h"
#include "engine/core/Singleton.h"
#include "korvlib/screen/ScreenHelper.h"
#include "online/clients/LoginClients.h"
#include "player/User.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/GlobalEventAdapter.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;
using Controller::GlobalEventAdapter;
using Controller::SceneBase;
using Controller::SceneManager;

namespace {

// In front of whatever the scene holds, a game's HUD and messages included, so that nothing covers its close button.
constexpr int kShopZOrder = 2000;

// From show() to hide(), which includes the wait for the login.
struct ShownShop {
    // Keeps the layer alive while it waits for the login and has no parent yet.
    Ref<DiamondLayer> layer;
};

} // namespace

void DiamondLayer::show() {
    Ref<DiamondLayer>& shop = singleton<ShownShop>().layer;
    if (shop)
        return;
    shop = createOrNull("DiamondLayer",
                        []() -> DiamondLayer& { return LayoutFileHelper::create<DiamondLayer>("ccb/DiamondShop"); });
    // The slot is still empty here, so a later show() tries again.
    if (!shop)
        return;
    shop->setPosition(Utils::ScreenHelper::getCenterPoint());

    auto* client = make<Model::UserStandAloneClient>();
    client->loginEvent.connect(shop.get(), &DiamondLayer::onLogined);
    client->errorEvent.connect(shop.get(), &DiamondLayer::onLoginFailed);
    client->postLogin();
    // Does not wait for the login's answer. hide() fires the counterpart even if the shop never
    // reached the screen.
    GlobalEventAdapter::getInstance().diamondLayerShownEvent.fire(true);
}

void DiamondLayer::hide() {
    // Empties the slot before the layer is removed. onExit() then finds that the shop is no longer
    // current and does not call hide() a second time.
    const Ref<DiamondLayer> shop = std::move(singleton<ShownShop>().layer);
    if (!shop)
        return;
    // The close button and the pack list call hide() from inside the shop, which must outlive the
    // rest of that call.
    keepUntilFrameEnd(shop);
    // Before the login succeeds there is no parent, and so no mask to take away.
    if (auto* scene = dynamic_cast<SceneBase*>(shop->parent())) {
        shop->removeFromParent();
        scene->hidePopUpMask();
    }
    GlobalEventAdapter::getInstance().diamondLayerHiddenEvent.fire(true);
}

void DiamondLayer::bind(LayoutBinder& layout) {
    layout.member("m_close", m_close);
    layout.handler("onClose", this, &DiamondLayer::onBtnClose);
}

void DiamondLayer::onNodeLoaded(Node*) {
    m_close->setTouchPriority(kPopUpButtonPriority);
}

// A shop that was left behind with its scene would keep every later one from opening.
void DiamondLayer::onExit() {
    Layer::onExit();
    if (isCurrent())
        hide();
}

bool DiamondLayer::isCurrent() const {
    const auto* shown = existingSingleton<ShownShop>();
    return shown && shown->layer == this;
}

void DiamondLayer::onLogined(Data::User* user) {
    // An answer without a player id counts as a failure, since no order could be made with it.
    if (user->getUid() == 0)
        return onLoginFailed();
    SceneBase* scene = SceneManager::sharedSceneManager().currentScene();
    if (!isCurrent() || !scene)
        return;
    scene->hideTips();
    scene->showPopUpMask(*scene, kShopZOrder);
    scene->addChild(this, kShopZOrder);
}

void DiamondLayer::onLoginFailed() {
    if (!isCurrent())
        return;
    hide();
    if (SceneBase* scene = SceneManager::sharedSceneManager().currentScene())
        scene->showNetworkRequestFailTip();
}

} // namespace UI
