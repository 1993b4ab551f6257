#include "ui/touch/Clickables.h"

namespace UI {

ClickedSprite* ClickedSprite::create(std::string_view file) {
    auto* sprite = engine::make<ClickedSprite>();
    return sprite->setFile(file) ? sprite : nullptr;
}

bool ClickedSprite::onClicked() {
    clickedEvent.fire(false);
    return true;
}

ClickedFrameSprite* ClickedFrameSprite::create(std::string_view frameName) {
    auto* sprite = engine::make<ClickedFrameSprite>();
    return sprite->setFrame(frameName) ? sprite : nullptr;
}

ClickedArmature* ClickedArmature::create(std::string_view name) {
    return engine::create<ClickedArmature>(name);
}

bool ClickedArmature::onClicked() {
    clickedEvent.fire(true);
    return true;
}

} // namespace UI
