#include "ui/resources/AnimationConfigUtils.h"

#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/screen/ResourcesManager.h"
#include "korvlib/screen/ScreenHelper.h"

#include <algorithm>
#include <array>

namespace Utils {

using engine::Point;
using Korvlib::ConfigManager;
using Korvlib::Json;

namespace {

// By item id.
constexpr std::array<std::string_view, 7> kItemNames{"ItemId_DoubleScore",      "ItemId_Happy",
                                                     "ItemId_ManDoorPlate",     "ItemId_WomanDoorPlate",
                                                     "ItemId_ManTransformDoor", "ItemId_WomanTransformDoor",
                                                     "ItemId_FrozenIce"};

Hierarchy parseHierarchy(std::string_view name) {
    if (name == "top")
        return Hierarchy::Top;
    if (name == "customer")
        return Hierarchy::Customer;
    return name == "pool" ? Hierarchy::Pool : Hierarchy::Stage;
}

Point parsePosition(const Json& entry) {
    const Point design = engine::pointFromString(entry["position"].asString());
    const std::string relative = entry["relative"].asString();
    const bool fromRight = relative == "screen_right";
    if (entry["ignoreadapt"].asBool())
        return {fromRight ? Korvlib::kDesignSize.width - design.x : design.x, design.y};

    const auto& screen = Korvlib::ResourcesManager::sharedResourceManager();
    const Point corner = ScreenHelper::getLeftBottomPoint();
    if (relative == "scene")
        return corner + design + Point{static_cast<float>(screen.getOffsetX()), 0};

    const Point scale = entry["scale_by_screen"].asBool(true) ? screen.getScaleFactor() : Point{1, 1};
    const Point scaled{design.x * scale.x, design.y * scale.y};
    return {fromRight ? ScreenHelper::getRightX() - scaled.x : corner.x + scaled.x, corner.y + scaled.y};
}

AnimationConfigUtils::AttrList parseAttrs(const Json& entries, int ownerId, ANIMATION_TYPE kind) {
    AnimationConfigUtils::AttrList list;
    for (const Json& entry : entries.elements()) {
        AnimationAttr& attr = list.emplace_back();
        attr.ownerId = ownerId;
        attr.kind = kind;
        attr.position = parsePosition(entry);
        attr.anchor = engine::pointFromString(entry["anchor"].asString());
        attr.zOrder = entry["zorder"].isInt() ? entry["zorder"].asInt() : 0;
        attr.tag = entry["tag"].asInt();
        attr.hierarchy = parseHierarchy(entry["hierarchy"].asString());
        if (entry["justDecodePosition"].asBool())
            continue;
        attr.flip = entry["flip"].asBool();
        attr.postProc = entry["postProc"].asBool();
        attr.armatureName = entry["armname"].asString();
        attr.movementIndex = entry["movementIndex"].asInt();
    }
    return list;
}

AnimationConfigUtils::AttrList listOf(const std::map<int, AnimationConfigUtils::AttrList>& registry, int id) {
    const auto found = registry.find(id);
    return found == registry.end() ? AnimationConfigUtils::AttrList{} : found->second;
}

} // namespace

AnimationConfigUtils& AnimationConfigUtils::shareAnimationConfigUtils() {
    return engine::singleton<AnimationConfigUtils>();
}

_item_id AnimationConfigUtils::getIdByString(std::string_view name) {
    const auto found = std::ranges::find(kItemNames, name);
    return found == kItemNames.end() ? _item_id::None : static_cast<_item_id>(found - kItemNames.begin());
}

AnimationConfigUtils::Registry AnimationConfigUtils::parseItemPosition(std::string_view path) {
    Registry registry;
    for (const Json& entry :
         ConfigManager::sharedConfigManager().readConfIfPresent(path)["items_animation"].elements()) {
        const _item_id item = getIdByString(entry["itemid"].asString());
        if (item != _item_id::None && entry["attrs"].size() > 0)
            registry[static_cast<int>(item)] = parseAttrs(entry["attrs"], static_cast<int>(item), ANIMATION_TYPE::Item);
    }
    return registry;
}

AnimationConfigUtils::Registry AnimationConfigUtils::parseScenePosition(std::string_view path) {
    Registry registry;
    for (const Json& entry :
         ConfigManager::sharedConfigManager().readConfIfPresent(path)["scence_animation"].elements()) {
        const int id = entry["sence_id"].isInt() ? entry["sence_id"].asInt() : 0;
        if (id != 0 && entry["attrs"].size() > 0)
            registry[id] = parseAttrs(entry["attrs"], id, ANIMATION_TYPE::Scene);
    }
    return registry;
}

void AnimationConfigUtils::addAnimationAttr(std::string_view path) {
    if (path.empty())
        return;
    for (auto& [id, list] : parseItemPosition(path))
        m_items[id] = std::move(list);
    for (auto& [id, list] : parseScenePosition(path))
        m_scenes[id] = std::move(list);
}

void AnimationConfigUtils::removeAnimationAttr(std::string_view path) {
    if (path.empty())
        return;
    for (const auto& [id, list] : parseItemPosition(path))
        m_items.erase(id);
    for (const auto& [id, list] : parseScenePosition(path))
        m_scenes.erase(id);
    ConfigManager::sharedConfigManager().removeCache(path);
}

AnimationConfigUtils::AttrList AnimationConfigUtils::getItemAnimationAttrList(_item_id item) const {
    return listOf(m_items, static_cast<int>(item));
}

AnimationConfigUtils::AttrList AnimationConfigUtils::getSceneAnimationAttrList(ANIMATION_ID id) const {
    return listOf(m_scenes, static_cast<int>(id));
}

} // namespace Utils
