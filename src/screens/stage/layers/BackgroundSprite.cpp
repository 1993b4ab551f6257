/*
 * Puts a round's background picture in the middle of the screen and asks the physics delegate for
 * a static body to match.
 */
#include "screens/stage/layers/BackgroundSprite.h"

#include "korvlib/screen/ScreenHelper.h"
#include "physics/Delegates.h"

namespace UI {

using Utils::ScreenHelper;

BackgroundSprite* BackgroundSprite::create(Utils::IUtilsDelegate* delegate, std::string_view path) {
    auto* sprite = engine::make<BackgroundSprite>();
    sprite->setFile(path);
    sprite->setPosition(ScreenHelper::getCenterPoint());
    // The body copies the sprite's position, so the sprite has to be placed first.
    bindB2Body(delegate, sprite);
    return sprite;
}

void BackgroundSprite::bindB2Body(Utils::IUtilsDelegate* delegate, engine::Node* node) {
    // Without a delegate the picture is still made, but has no walls.
    if (!delegate)
        return;
    delegate->createBody({.spriteType = _sprite_type::Background,
                          .isStatic = true,
                          .shapeName = std::string(kShapeName),
                          .position = node ? node->position() : ScreenHelper::getCenterPoint(),
                          .node = node});
}

} // namespace UI
