/*
 * Gives each of the two dialogs a button that ends the program and one that closes the dialog.
 * ExitGameLayer lies over the scene's mask and has to take it down itself, while QuitGameLayer
 * registers for touches to cover what is below. The handlers of the second are also given the
 * event, and sort presses from releases.
 */
#include "screens/menu/title/ExitDialogs.h"

#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;

void ExitGameLayer::bind(LayoutBinder& layout) {
    layout.member("m_btnExit", m_btnExit);
    layout.member("m_btnResume", m_btnResume);
    layout.handler("onBtnExitUpInside", this, &ExitGameLayer::onBtnExitUpInside);
    layout.handler("onBtnResumeUpInside", this, &ExitGameLayer::onBtnResumeUpInside);
}

void ExitGameLayer::onNodeLoaded(Node*) {
    m_btnExit->setTouchPriority(kPopUpButtonPriority);
    m_btnResume->setTouchPriority(kPopUpButtonPriority);
}

void ExitGameLayer::onBtnExitUpInside() {
    Director::shared().end();
}

void ExitGameLayer::onBtnResumeUpInside() {
    // The mask belongs to the scene and would outlast the dialog. While it is shown,
    // MainLayer::onBackKey opens no dialog.
    Controller::SceneManager::sharedSceneManager().currentScene()->hidePopUpMask();
    // No cleanup, since MainLayer holds on to this same dialog and adds it again at the next back
    // key.
    removeFromParentAndCleanup(false);
}

void QuitGameLayer::bind(LayoutBinder& layout) {
    layout.member("m_btnCancle", m_btnCancle);
    layout.member("m_btnQuit", m_btnQuit);
    layout.handler("onBtnCancleUpInside", this, &QuitGameLayer::onBtnCancleUpInside);
    layout.handler("onBtnQuitUpInside", this, &QuitGameLayer::onBtnQuitUpInside);
}

// The buttons register after the layer, and so are asked before it.
void QuitGameLayer::onNodeLoaded(Node*) {
    setTouchPriority(kStageOverlayPriority);
    setTouchEnabled(true);
    m_btnCancle->setTouchPriority(kStageOverlayPriority);
    m_btnQuit->setTouchPriority(kStageOverlayPriority);
}

void QuitGameLayer::onBtnCancleUpInside(ControlEvent event) {
    // The press only makes the sound, and the release acts. A finger that slides off the button
    // before it lifts leaves the dialog open.
    if (event == ControlEvent::TouchDown)
        Controller::SceneBase::playButtonClickedSfx();
    else if (event == ControlEvent::TouchUpInside)
        removeFromParent();
}

void QuitGameLayer::onBtnQuitUpInside(ControlEvent event) {
    // Split in the same way, so a press alone does not end the game.
    if (event == ControlEvent::TouchDown)
        Controller::SceneBase::playButtonClickedSfx();
    else if (event == ControlEvent::TouchUpInside)
        Director::shared().end();
}

} // namespace UI
