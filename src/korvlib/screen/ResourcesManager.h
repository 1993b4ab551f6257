// Fits the design resolution to the device: it sets the fixed design height, chooses the scale of layout files from a
// table of known screen sizes, and finds the variant of a picture that was made for the screen's shape
// ("img/bg_1136.png" for "img/bg.png"). UI thread only.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace Korvlib {

// The size that layouts and placements are made for, in points.
inline constexpr engine::Size kDesignSize{960, 640};

class ResourcesManager {
public:
    static ResourcesManager& sharedResourceManager();

    // Once, before the first scene.
    void init(float designWidth, float designHeight);

    // Where the design area begins when it is centred in the frame, in points.
    int getOffsetX() const { return m_offsetX; }

    // The visible size over the design size.
    engine::Point getScaleFactor() const { return m_scaleFactor; }

    // The best variant of `name` that exists, or else `fallback`.
    std::string fillFixedName(std::string_view name, std::string_view fallback) const;
    std::string fillFixedName(std::string_view name) const { return fillFixedName(name, name); }

    // That picture, scaled to the design height. Never null: throws MissingAsset when it is missing.
    engine::Sprite* createFixedSprite(std::string_view name, std::string_view fallback) const;
    engine::Sprite* createFixedSprite(std::string_view name) const { return createFixedSprite(name, name); }

private:
    int m_offsetX = 0;
    engine::Point m_scaleFactor{1, 1};
};

} // namespace Korvlib
