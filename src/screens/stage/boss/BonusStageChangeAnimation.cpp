/*
 * Loads four numbered pictures, loops them on one sprite in the middle of the screen, and gives
 * the textures back when the layer is destroyed.
 */
#include "screens/stage/boss/BonusStageChangeAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "korvlib/screen/ScreenHelper.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

namespace {

constexpr int kFrameCount = 4;
constexpr float kSecondsPerFrame = 0.1f;

} // namespace

BonusStageChangeAnimation* BonusStageChangeAnimation::create() {
    return make<BonusStageChangeAnimation>();
}

BonusStageChangeAnimation::BonusStageChangeAnimation() {
    std::vector<SpriteFrame*> frames;
    frames.reserve(kFrameCount);
    for (int index = 0; index < kFrameCount; ++index)
        frames.push_back(&SpriteFrame::fromFile(fmt::format("img/GameScene/change_stage_frame_{}.png", index)));

    auto* picture = make<Sprite>();
    picture->setFrame(*frames.front());
    picture->setPosition(Utils::ScreenHelper::getCenterPoint());
    // One round of four frames at 0.1 seconds each takes 0.4 seconds.
    picture->runAction(act::repeatForever(act::animate(frames, kSecondsPerFrame)));
    addChild(picture);
}

BonusStageChangeAnimation::~BonusStageChangeAnimation() {
    // The base class would drop the children after this body has run, too late for the sweep below
    // to find their textures unused.
    removeAllChildren();
    TextureCache::shared().removeUnused();
}

} // namespace UI
