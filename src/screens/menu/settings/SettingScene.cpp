/*
 * Handles the buttons of the settings and about pages, telling them apart by the sender's tag.
 * About is pushed over the settings rather than replacing them, so Back on the about page returns
 * there.
 */
#include "screens/menu/settings/SettingScene.h"

#include "ui/scenes/SceneManager.h"

namespace UI {

using namespace engine;
using Controller::SceneBase;
using Controller::SceneManager;

void SettingLayer::bind(LayoutBinder& layout) {
    // A new button needs its tag both in this list and in the switch of buttonSelector.
    layout.handler("buttonSelector", this, &SettingLayer::buttonSelector, {ButtonTag::Back, ButtonTag::About});
}

void SettingLayer::buttonSelector(Node* sender) {
    SceneBase::playButtonClickedSfx();
    switch (static_cast<ButtonTag>(sender->tag())) {
    case ButtonTag::Back: SceneManager::sharedSceneManager().popScene(); break;
    case ButtonTag::About: SceneManager::sharedSceneManager().pushScene(Controller::AboutScene::create()); break;
    }
}

void AboutLayer::bind(LayoutBinder& layout) {
    layout.handler("buttonSelector", this, &AboutLayer::buttonSelector, {ButtonTag::Back});
}

void AboutLayer::buttonSelector(Node* sender) {
    SceneBase::playButtonClickedSfx();
    if (static_cast<ButtonTag>(sender->tag()) == ButtonTag::Back)
        SceneManager::sharedSceneManager().popScene();
}

} // namespace UI
