/*
 * Adds the menu's layout first, and only then raises the event that initialisation is done.
 */
#include "screens/menu/title/MainScene.h"

#include "ui/resources/LayoutFileHelper.h"

namespace Controller {

void MainScene::initUI() {
    addChild(&UI::LayoutFileHelper::create("ccb/MainLayer", this));
    raiseInitUIDoneEvent();
}

} // namespace Controller
