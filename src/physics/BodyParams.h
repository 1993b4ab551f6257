// What a view says when it asks for a body, and what the physics says back to a customer's sprite.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Node;
}

enum class _sprite_type { Pool = 0, Customer = 1, Background = 2, None = 3 };

// The way that a customer faces, or an edge of the screen.
enum class DIRECTION { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

struct BodyParams {
    _sprite_type spriteType = _sprite_type::None;
    bool isStatic = false;
    std::string shapeName; // of a loaded shape file; any other name gives a body without fixtures
    engine::Point position;
    engine::Node* node = nullptr; // follows a moving body, which it must hand in for destruction before it goes
};

namespace Utils {

// The node of a customer's body implements this to be turned the way it walks. It is called from inside the physics
// step, where bodies must be left alone.
class ITurnable {
public:
    virtual void setDirection(DIRECTION direction) = 0;

protected:
    ~ITurnable() = default;
};

} // namespace Utils
