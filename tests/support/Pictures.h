// Plain pictures for tests that look at pixels.
#pragma once

#include "engine/render/SpriteFrame.h"

namespace test {

inline engine::SpriteFrame* solidFrame(engine::Color color, int width = 100, int height = 50) {
    return engine::make<engine::SpriteFrame>(*engine::Texture::fromImage(engine::Image(width, height, color)));
}

} // namespace test
