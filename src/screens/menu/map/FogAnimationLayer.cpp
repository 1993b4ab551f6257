/*
 * Builds three banks of fog, two big and one small, which climb from below the screen to its top,
 * jump back and climb again. Each runs its own endless action, so nothing has to update them.
 */
#include "screens/menu/map/FogAnimationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "korvlib/screen/ResourcesManager.h"
#include "korvlib/screen/ScreenHelper.h"

#include <algorithm>
#include <cmath>

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr const char* kBigFog = "img/MainScene/main_scene_bfog.png";
constexpr const char* kSmallFog = "img/MainScene/main_scene_sfog.png";
constexpr float kBigFogSeconds = 12;
constexpr float kSmallFogSeconds = 8;

Action* getFogAction(Point start, float seconds) {
    const Point top{0, std::trunc(ScreenHelper::getTopY())};
    return act::repeatForever(act::sequence({act::moveTo(seconds, top), act::place(start)}));
}

} // namespace

FogAnimationLayer::FogAnimationLayer() {
    addFog(kBigFog, kBigFogSeconds, 0);
    // Starts half a climb, 6 seconds, after the first, so that one big bank is midway when the
    // other sets out.
    addFog(kBigFog, kBigFogSeconds, kBigFogSeconds / 2);
    addFog(kSmallFog, kSmallFogSeconds, 0);
}

void FogAnimationLayer::addFog(const char* file, float seconds, float delay) {
    Sprite* fog = Sprite::fromFile(file);
    // Never narrower than the picture: a screen 1.25 times the design width gives a stretch of
    // 1.25 and an anchor of 0.125.
    const float stretch = std::max(1.0f, std::trunc(ScreenHelper::getRightX()) / Korvlib::kDesignSize.width);
    fog->setScaleX(stretch);
    fog->setAnchor({(stretch - 1) / 2, 0});
    fog->setPositionY(-fog->contentSize().height);
    // The position is read when the wait ends, and becomes the place to which each round returns.
    fog->runAction(
        act::sequence({act::wait(delay), act::call([=] { fog->runAction(getFogAction(fog->position(), seconds)); })}));
    addChild(fog);
}

} // namespace UI
