/*
 * Gives out the stage map's frames and armatures by name, from one sheet and one armature file
 * that are requested at each call, so callers need no loading step of their own.
 */
#include "screens/menu/map/StageMapResourceHelper.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrame.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

namespace {

constexpr const char* kSheet = "img/StageMap.plist";
constexpr const char* kArmatures = "armature/StageMap/pieces";

} // namespace

std::string StageMapResourceHelper::getStageIconFrameName(int stage) {
    // The name is of use only once its sheet is in the cache.
    SpriteFrameCache::shared().addSheet(kSheet);
    return fmt::format("img/StageMap/icon_stage_{}.png", stage);
}

SpriteFrame* StageMapResourceHelper::frame(std::string_view name) {
    return &frameOf(kSheet, name);
}

Armature* StageMapResourceHelper::createArmature(std::string_view name) {
    ArmatureCache::shared().addIfPresent(kArmatures);
    return Armature::createIfPresent(name);
}

} // namespace UI
