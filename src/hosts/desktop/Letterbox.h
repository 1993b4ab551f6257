// Where a picture of a fixed shape goes on a surface of any shape: as large as fits, in the middle, between bars.
#pragma once

#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace desktop {

inline engine::PixelRect letterbox(engine::PixelSize frame, engine::PixelSize surface) {
    const double scale = std::min(double(surface.width) / frame.width, double(surface.height) / frame.height);
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    const int width = scaled(frame.width);
    const int height = scaled(frame.height);
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

} // namespace desktop
