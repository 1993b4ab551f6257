// A round's floor and walls: a picture in the middle of the screen, and the static body that keeps customers on it.
#pragma once

#include "engine/scene/Sprite.h"

namespace Utils {
class IUtilsDelegate;
}

namespace UI {

class BackgroundSprite : public engine::Sprite {
public:
    // The body of the walls, of the round's shapes.
    static constexpr std::string_view kShapeName{"background"};
    // In the folder of the round's pictures.
    static constexpr std::string_view kPictureName{"background.png"};

    // A missing picture is logged, and leaves the walls standing.
    static BackgroundSprite* create(Utils::IUtilsDelegate* delegate, std::string_view path);

    // At the node's position, or without one in the middle of the screen.
    static void bindB2Body(Utils::IUtilsDelegate* delegate, engine::Node* node);
};

} // namespace UI
