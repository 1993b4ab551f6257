/*
 * Turns placement files into two maps of lists, one by item id and one by scene id, and hands out
 * copies of those lists. Adding a file parses its two lists entry by entry, works out each place's
 * position for the screen, and then puts the parsed lists over those kept for the same ids. What
 * is wrong with a place, an entry or a list is thrown as BadEntry and caught at the level that can
 * leave out just that part. Removing a file goes through its document again to learn the ids, so
 * it finds only the ids that the document still names.
 */
#include "ui/resources/AnimationConfigUtils.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/screen/ResourcesManager.h"
#include "korvlib/screen/ScreenHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

// The stage's own layer when the entry leaves it out. A word of another layer would put the animation where it was not
// meant to be, behind the pools or over the HUD.
Hierarchy parseHierarchy(const Json& entry, std::string_view where) {
    const Json word = entry["hierarchy"];
    if (!word)
        return Hierarchy::Stage;
    if (word.isString()) {
        const std::string name = word.asString();
        if (name == "top")
            return Hierarchy::Top;
        if (name == "customer")
            return Hierarchy::Customer;
        if (name == "pool")
            return Hierarchy::Pool;
    }
    // An unknown word and a value that is no string both end here. So the number 10 is refused
    // although Hierarchy::Pool has that value, and the stage's layer is chosen only by leaving the
    // key out.
    throw Korvlib::BadEntry(fmt::format("{}.hierarchy is {}, not top, customer or pool", where, word.toString()));
}

// What a position is measured from: the left edge, the right edge with x counted leftwards, or the
// left bottom corner moved by the screen's x offset.
enum class Relative { ScreenLeft, ScreenRight, Scene };

// From the screen's left edge when the entry leaves it out.
Relative parseRelative(const Json& entry, std::string_view where) {
    const Json word = entry["relative"];
    if (!word)
        return Relative::ScreenLeft;
    if (word.isString() && word.asString() == "screen_right")
        return Relative::ScreenRight;
    if (word.isString() && word.asString() == "scene")
        return Relative::Scene;
    // The left edge has no word of its own: "screen_left" is refused like any other, and only a
    // missing key gives it.
    throw Korvlib::BadEntry(fmt::format("{}.relative is {}, not screen_right or scene", where, word.toString()));
}

// Farther than any screen's points reach, and so within what a node's transform computes with.
constexpr float kFarthest = 100'000;

// {0,0} when the entry leaves it out.
Point pointAt(const Json& entry, std::string_view key, std::string_view where) {
    // Only a missing key gives {0,0}; a value that is there goes through the check, under its full
    // name for the message.
    return entry.has(key) ? Korvlib::checkedPoint(entry[key], kFarthest, fmt::format("{}.{}", where, key)) : Point{};
}

// The range is the whole of int, so any number that fits is let through. There is no default here:
// a missing key is handed to checkedInt as it is.
int intAt(const Json& entry, std::string_view key, std::string_view where) {
    return Korvlib::checkedInt(entry[key], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                               fmt::format("{}.{}", where, key));
}

// Turns a position in design units into one on the screen. In each branch y counts upwards; only x
// depends on what the place is relative to.
Point parsePosition(const Json& entry, std::string_view where) {
    const Point design = pointAt(entry, "position", where);
    const Relative relative = parseRelative(entry, where);
    const bool fromRight = relative == Relative::ScreenRight;
    // Without fitting, the result stays in design units: neither the corner nor the scale is
    // added, and from the right x is only taken off the design width. "scene" then counts like the
    // left edge.
    if (Korvlib::checkedBool(entry["ignoreadapt"], false, fmt::format("{}.ignoreadapt", where)))
        return {fromRight ? Korvlib::kDesignSize.width - design.x : design.x, design.y};

    const auto& screen = Korvlib::ResourcesManager::sharedResourceManager();
    const Point corner = ScreenHelper::getLeftBottomPoint();
    // A place relative to the scene is moved but never scaled, so its scale_by_screen is not read
    // at all.
    if (relative == Relative::Scene)
        return corner + design + Point{static_cast<float>(screen.getOffsetX()), 0};

    const bool scalesByScreen =
        Korvlib::checkedBool(entry["scale_by_screen"], true, fmt::format("{}.scale_by_screen", where));
    const Point scale = scalesByScreen ? screen.getScaleFactor() : Point{1, 1};
    const Point scaled{design.x * scale.x, design.y * scale.y};
    // With a design position of {100, 40} and a scale of {1.5, 2}, the scaled distance is {150,
    // 80}. From the left that gives the corner plus {150, 80}; from the right, x is the right edge
    // minus 150, and y is still the corner's plus 80.
    return {fromRight ? ScreenHelper::getRightX() - scaled.x : corner.x + scaled.x, corner.y + scaled.y};
}

// Reads one place whole or not at all: the first value that is refused throws out of here, and the
// caller then keeps nothing of the place.
AnimationAttr parseAttr(const Json& entry, int ownerId, ANIMATION_TYPE kind, std::string_view where) {
    AnimationAttr attr;
    attr.ownerId = ownerId;
    attr.kind = kind;
    attr.position = parsePosition(entry, where);
    attr.anchor = pointAt(entry, "anchor", where);
    attr.zOrder = intAt(entry, "zorder", where);
    attr.tag = intAt(entry, "tag", where);
    attr.hierarchy = parseHierarchy(entry, where);
    // A place that serves only for its position ends here. Its flip, postProc, armname and
    // movementIndex are neither read nor checked, and its armature name stays empty, which keeps
    // it out of the names that addAnimationAttr gives.
    if (Korvlib::checkedBool(entry["justDecodePosition"], false, fmt::format("{}.justDecodePosition", where)))
        return attr;
    attr.flip = Korvlib::checkedBool(entry["flip"], false, fmt::format("{}.flip", where));
    attr.postProc = Korvlib::checkedBool(entry["postProc"], false, fmt::format("{}.postProc", where));
    attr.armatureName = entry["armname"].asString();
    attr.movementIndex = intAt(entry, "movementIndex", where);
    return attr;
}

// The places are decorations and effects that a screen is whole without: one that the game cannot use is left out,
// and named.
AnimationConfigUtils::AttrList parseAttrs(const std::vector<Json>& entries, int ownerId, ANIMATION_TYPE kind,
                                          engine::LeftOutParts& leftOut, std::string_view where) {
    AnimationConfigUtils::AttrList list;
    std::size_t index = 0;
    for (const Json& entry : entries) {
        // The index moves on before the place is parsed, so one that is left out still counts, and
        // the messages about later ones give their true place in the file.
        const std::string at = Korvlib::elementOf(where, index++);
        try {
            list.push_back(parseAttr(entry, ownerId, kind, at));
        } catch (const Korvlib::BadEntry& bad) {
            leftOut.add(bad);
        }
    }
    // This is empty when every place was refused. The callers store it all the same, so it still
    // replaces the list that the id had.
    return list;
}

// The entries of one of the file's two lists; one that is there and no list, or empty, is left out whole, and named.
std::vector<Json> entriesOf(const Json& document, std::string_view key, engine::LeftOutParts& leftOut) {
    try {
        // A file without the key gives no entries and is not told of, since a file may well have
        // only one of the two lists.
        return document.has(key) ? Korvlib::requiredList(document[key], key) : std::vector<Json>{};
    } catch (const Korvlib::BadEntry& bad) {
        leftOut.add(bad);
        return {};
    }
}

// An entry names its id to give it places: one whose list of them is empty or no list gives none, and a second entry
// of an id would put its places over the first's. Either is left out, and named.
std::vector<Json> placesOf(const Json& entry, int id, Korvlib::UniqueIds& ids, std::string_view where) {
    std::vector<Json> places = Korvlib::requiredList(entry["attrs"], fmt::format("{}.attrs", where));
    // The id is noted only after the list has passed. An entry refused for its list thus does not
    // use up its id, and a later entry of the same id can still give the places.
    ids.note(id, where);
    return places;
}

// Gives a copy, which outlives the removal of the file. It looks the id up with find, so asking
// for an unknown id does not add an empty list to the map.
AnimationConfigUtils::AttrList listOf(const std::map<int, AnimationConfigUtils::AttrList>& registry, int id) {
    const auto found = registry.find(id);
    return found == registry.end() ? AnimationConfigUtils::AttrList{} : found->second;
}

} // namespace

AnimationConfigUtils& AnimationConfigUtils::shareAnimationConfigUtils() {
    return engine::singleton<AnimationConfigUtils>();
}

// The id is the name's index in kItemNames: "ItemId_Happy", the second name, gives 1. The order of
// that array must therefore follow _item_id. The match is exact, case included.
_item_id AnimationConfigUtils::getIdByString(std::string_view name) {
    const auto found = std::ranges::find(kItemNames, name);
    return found == kItemNames.end() ? _item_id::None : static_cast<_item_id>(found - kItemNames.begin());
}

// Collects this file's items in a map of their own, so that the kept lists are not touched until
// the whole file is parsed.
AnimationConfigUtils::Registry AnimationConfigUtils::parseItemPosition(std::string_view path,
                                                                       engine::LeftOutParts& leftOut) {
    Registry registry;
    Korvlib::UniqueIds ids;
    std::size_t index = 0;
    for (const Json& entry :
         entriesOf(ConfigManager::sharedConfigManager().readConfIfPresent(path), "items_animation", leftOut)) {
        const std::string at = Korvlib::elementOf("items_animation", index++);
        try {
            const _item_id item = getIdByString(entry["itemid"].asString());
            if (item == _item_id::None)
                throw Korvlib::BadEntry(
                    fmt::format("{}.itemid is {}, which is no item's name", at, entry["itemid"].toString()));
            const int id = static_cast<int>(item);
            // The right side of the assignment runs first. When placesOf throws, no empty list is
            // left under the id, which would otherwise wipe out the places that an earlier file
            // gave it.
            registry[id] = parseAttrs(placesOf(entry, id, ids, at), id, ANIMATION_TYPE::Item, leftOut, at + ".attrs");
        } catch (const Korvlib::BadEntry& bad) {
            leftOut.add(bad);
        }
    }
    return registry;
}

// Works as parseItemPosition does, but the id is a number in the entry. The keys are spelt here as
// they are in removeAnimationAttr and armaturesNamedIn, and must stay the same in all three.
AnimationConfigUtils::Registry AnimationConfigUtils::parseScenePosition(std::string_view path,
                                                                        engine::LeftOutParts& leftOut) {
    Registry registry;
    Korvlib::UniqueIds ids;
    std::size_t index = 0;
    for (const Json& entry :
         entriesOf(ConfigManager::sharedConfigManager().readConfIfPresent(path), "scence_animation", leftOut)) {
        const std::string where = Korvlib::elementOf("scence_animation", index++);
        try {
            const int id = intAt(entry, "sence_id", where);
            // An entry with id 0 is passed over without a word. Other numbers are kept even when
            // ANIMATION_ID has no name for them, negative ones included, as Decorations is -1.
            if (id != 0)
                registry[id] =
                    parseAttrs(placesOf(entry, id, ids, where), id, ANIMATION_TYPE::Scene, leftOut, where + ".attrs");
        } catch (const Korvlib::BadEntry& bad) {
            leftOut.add(bad);
        }
    }
    return registry;
}

std::vector<std::string> AnimationConfigUtils::addAnimationAttr(std::string_view path) {
    std::vector<std::string> armatures;
    if (path.empty())
        return armatures;
    // Both calls below share one list of armatures, so a name that is used by an item and by a
    // scene is given once, where it first appears.
    const auto add = [&armatures](Registry& registry, Registry parsed) {
        for (auto& [id, list] : parsed) {
            for (const AnimationAttr& attr : list) {
                if (!attr.armatureName.empty() && std::ranges::find(armatures, attr.armatureName) == armatures.end())
                    armatures.push_back(attr.armatureName);
            }
            // The names are gathered before this, because the list cannot be relied on after the
            // move. The assignment replaces the old list and never appends to it.
            registry[id] = std::move(list);
        }
    };
    engine::LeftOutParts leftOut(path); // Told as the file has been read.
    add(m_items, parseItemPosition(path, leftOut));
    add(m_scenes, parseScenePosition(path, leftOut));
    return armatures;
}

// Goes through the raw entries and passes over wrong kinds of values silently. It does not check
// ids or positions, nor look at justDecodePosition, so it can name armatures that addAnimationAttr
// does not give for the same file.
std::vector<std::string> AnimationConfigUtils::armaturesNamedIn(std::string_view path) {
    std::vector<std::string> armatures;
    const Json document = ConfigManager::sharedConfigManager().readConfIfPresent(path);
    for (const std::string_view key : {"items_animation", "scence_animation"}) {
        if (!document[key].isArray())
            continue;
        for (const Json& entry : document[key].elements()) {
            if (!entry["attrs"].isArray())
                continue;
            for (const Json& attr : entry["attrs"].elements()) {
                if (!attr["armname"].isString())
                    continue;
                std::string name = attr["armname"].asString();
                if (!name.empty() && std::ranges::find(armatures, name) == armatures.end())
                    armatures.push_back(std::move(name));
            }
        }
    }
    return armatures;
}

void AnimationConfigUtils::removeAnimationAttr(std::string_view path) {
    if (path.empty())
        return;
    // Only the ids: what was wrong with their places was said as they were added.
    const Json document = ConfigManager::sharedConfigManager().readConfIfPresent(path);
    // A name that is no item's gives None, under which parseItemPosition stores nothing, so
    // erasing it changes nothing.
    for (const Json& entry : document["items_animation"].elements())
        m_items.erase(static_cast<int>(getIdByString(entry["itemid"].asString())));
    // An id that is no int becomes 0, which parseScenePosition never stores, so this erase then
    // finds nothing.
    for (const Json& entry : document["scence_animation"].elements())
        m_scenes.erase(entry["sence_id"].isInt() ? entry["sence_id"].asInt() : 0);
    // This comes after the read above, which goes through the same manager and could otherwise put
    // the document back in the cache.
    ConfigManager::sharedConfigManager().removeCache(path);
}

AnimationConfigUtils::AttrList AnimationConfigUtils::getItemAnimationAttrList(_item_id item) const {
    return listOf(m_items, static_cast<int>(item));
}

// The enum's values are the sence_id numbers of the files: Decorations finds the places of an
// entry whose id is -1.
AnimationConfigUtils::AttrList AnimationConfigUtils::getSceneAnimationAttrList(ANIMATION_ID id) const {
    return listOf(m_scenes, static_cast<int>(id));
}

} // namespace Utils
