// Where a stage's decorations and the animations of its items go. Placement files come and go with the resource
// groups; their entries are kept here by item and by scene id, with positions already fitted to the screen.
#pragma once

#include "data/ItemTypes.h"
#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LeftOutParts;
}

namespace Utils {

enum class ANIMATION_ID { Decorations = -1, WrongPool = 1, LightSwitch = 2 };

enum class ANIMATION_TYPE { Item = 0, Scene = 1 };

// The layer that takes the animation.
enum class Hierarchy { Stage = 1, Pool = 10, Customer = 100, Top = 1000 };

struct AnimationAttr {
    engine::Point position;
    engine::Point anchor;
    int movementIndex = 0;
    bool postProc = false;
    int tag = 0; // In a pool's placement, also picks one of the two pools.
    bool flip = false;
    std::string armatureName;
    int ownerId = -1; // The item or scene id.
    Hierarchy hierarchy = Hierarchy::Stage;
    int zOrder = 0;
    ANIMATION_TYPE kind = ANIMATION_TYPE::Scene;
};

class AnimationConfigUtils {
public:
    using AttrList = std::vector<AnimationAttr>;

    static AnimationConfigUtils& shareAnimationConfigUtils();

    // Each entry of the file replaces the list that its id had; removing the file removes the lists of all its ids.
    // Gives the armatures that the file's placements show, each once.
    std::vector<std::string> addAnimationAttr(std::string_view path);
    void removeAnimationAttr(std::string_view path);

    // Empty for an id without placements.
    AttrList getItemAnimationAttrList(_item_id item) const;
    AttrList getSceneAnimationAttrList(ANIMATION_ID id) const;

    void removeItemAnimtionAttrs(_item_id item) { m_items.erase(static_cast<int>(item)); }
    void removeSceneAnimationAttrs(ANIMATION_ID id) { m_scenes.erase(static_cast<int>(id)); }

    static _item_id getIdByString(std::string_view name);

    // The armatures that a placements file's entries name, each once, read without adding its placements: what of them
    // cannot be used is named as they are added.
    static std::vector<std::string> armaturesNamedIn(std::string_view path);

private:
    using Registry = std::map<int, AttrList>;

    // What cannot be used is left out, and told by `leftOut`.
    static Registry parseItemPosition(std::string_view path, engine::LeftOutParts& leftOut);
    static Registry parseScenePosition(std::string_view path, engine::LeftOutParts& leftOut);

    Registry m_items;
    Registry m_scenes;
};

} // namespace Utils
