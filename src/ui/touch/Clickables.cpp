/*
 * Makes the tappable nodes and turns a click into an event, whose value is false from the sprites
 * and true from the armature.
 */
#include "ui/touch/Clickables.h"

namespace UI {

ClickedSprite* ClickedSprite::create(std::string_view file) {
    auto* sprite = engine::make<ClickedSprite>();
    sprite->setFile(file);
    return sprite;
}

bool ClickedSprite::onClicked() {
    clickedEvent.fire(false);
    return true;
}

ClickedFrameSprite* ClickedFrameSprite::create(std::string_view frameName) {
    auto* sprite = engine::make<ClickedFrameSprite>();
    sprite->setFrame(frameName);
    return sprite;
}

ClickedArmature* ClickedArmature::create(std::string_view name) {
    // Unlike make, engine::create also calls init, here with the name, so callers must check for
    // null.
    return engine::create<ClickedArmature>(name);
}

bool ClickedArmature::onClicked() {
    clickedEvent.fire(true);
    return true;
}

} // namespace UI
