#include "screens/menu/title/MainLayer.h"

#include "data/replies/Status.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/LoginClients.h"
#include "platform/java/DeviceHelper.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/story/StoryScene.h"
#include "screens/social/worldrank/NameLayer.h"
#include "screens/social/worldrank/WorldRankLayer.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"

namespace UI {

using namespace engine;
using Controller::SceneBase;
using Controller::SceneManager;
using Utils::UserDataHelper;

namespace {

constexpr int kExitDialogZOrder = 10;
constexpr Tag kExitDialogTag = 100;

SceneBase& currentScene() {
    return *SceneManager::sharedSceneManager().currentScene();
}

// The pop-ups share one mask, so a second one, as from a rank button that was tapped twice, is dropped.
void showPopUp(Node* popUp) {
    if (!popUp || currentScene().isPopUpMaskShown())
        return;
    currentScene().showPopUpMask();
    currentScene().addChild(popUp);
}

void showRequestFailed() {
    SceneManager::sharedSceneManager().showTips(localized("tip_request_failed"));
}

} // namespace

void MainLayer::bind(LayoutBinder& layout) {
    layout.member("mLabelVersion", m_labelVersion);
    layout.handler("buttonSelector", this, &MainLayer::buttonSelector,
                   {ButtonTag::Settings, ButtonTag::Start, ButtonTag::WorldRank});
}

void MainLayer::onNodeLoaded(Node* node) {
    if (node != this)
        return;
    // The menu is the first and last screen of the game, and whole without the dialog: the back key then does nothing.
    m_exitDialog = LayoutFileHelper::createIfPresent("ccb/ExitGame");
    setVersion();
    setBackKeyEnabled(true);
}

void MainLayer::setVersion() {
    if (m_labelVersion)
        m_labelVersion->setString(DeviceHelperJni::getGameVersionName());
}

// Under another pop-up, the dialog's buttons would be unseen and yet take touches.
void MainLayer::onBackKey() {
    log::debug("MainLayer::keyBackClicked");
    if (!m_exitDialog || childByTag(kExitDialogTag) || currentScene().isPopUpMaskShown())
        return;
    currentScene().showPopUpMask(*this);
    addChild(m_exitDialog, kExitDialogZOrder, kExitDialogTag);
}

void MainLayer::buttonSelector(Node* sender) {
    SceneBase::playButtonClickedSfx();
    switch (static_cast<ButtonTag>(sender->tag())) {
    case ButtonTag::Settings: SceneManager::sharedSceneManager().pushScene(Controller::SettingScene::create()); break;
    case ButtonTag::Start: startGame(); break;
    case ButtonTag::WorldRank: onRankClicked(); break;
    }
}

void MainLayer::startGame() {
    if (UserDataHelper::getInstance().getFirstStartUp())
        playStory();
    else
        chooseStage();
}

// The story records itself as seen. One that cannot open keeps no new player from the rounds: they go on to the
// chooser, which tells them of the missing file once it is on screen, and the story is offered at the next start.
void MainLayer::playStory() {
    auto* story = Controller::StoryScene::create(Controller::_StoryType::Introduction);
    story->prepareFailedEvent.connect(this, [this] { scheduleOnce(&MainLayer::chooseStageWithoutStory, 0); });
    SceneManager::sharedSceneManager().replaceScene(story);
}

void MainLayer::chooseStageWithoutStory() {
    auto* chooser = Controller::RoundChooserScene::create();
    chooser->enteredEvent.connect(chooser, [chooser] { chooser->showTips(localized("tip_files_missing")); });
    SceneManager::sharedSceneManager().replaceScene(chooser);
}

void MainLayer::chooseStage() {
    SceneManager::sharedSceneManager().replaceScene(Controller::RoundChooserScene::create());
}

void MainLayer::onRankClicked() {
    if (UserDataHelper::getInstance().getUserId() != 0)
        checkName();
    else
        postLogin();
}

void MainLayer::postLogin() {
    auto* client = make<Model::UserStandAloneClient>();
    client->loginEvent.connect(this, &MainLayer::loginPackageOnDone);
    client->postLogin();
}

void MainLayer::checkName() {
    if (!UserDataHelper::getInstance().getUserName().value_or("").empty()) {
        postWorldRank();
    } else if (auto* dialog = createOrNull(
                   "NameLayer", []() -> NameLayer& { return LayoutFileHelper::create<NameLayer>("ccb/NameLayer"); })) {
        dialog->doneEvent.connect(this, &MainLayer::nameLayerOnDone);
        showPopUp(dialog);
    }
}

void MainLayer::nameLayerOnDone(bool ok) {
    currentScene().hidePopUpMask();
    if (ok)
        postWorldRank();
    else
        showRequestFailed();
}

void MainLayer::postWorldRank() {
    auto* client = make<Model::UserStandAloneClient>();
    client->worldRankEvent.connect(this, &MainLayer::worldRankPackageOnDone);
    client->postWorldRank();
}

void MainLayer::worldRankPackageOnDone(const Data::StructWorldRankResponse& reply) {
    if (reply.status != Data::kStatusSuccess) {
        showRequestFailed();
    } else if (auto* rank = WorldRankLayer::create(reply, nullptr)) {
        showPopUp(rank);
    }
}

} // namespace UI
