// A figure of bones that plays movements. Its content size is the rig's box, and its own origin lies at its anchor,
// which is at first where the figure stands. Its tint and opacity apply to every bone. Movements advance on the
// armature's own update, so pausing its parent does not stop them. Ordinary children go behind or before all the bones.
#pragma once

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"

#include <memory>

namespace engine {

class Armature : public Node {
public:
    // Never null: throws MissingAsset when no file in the ArmatureCache holds the name, or when the one that held it
    // was removed and cannot be loaded again.
    static Armature* create(std::string_view name);

    // The same for a figure that the caller can do without: null, with an error in the log.
    static Armature* createIfPresent(std::string_view name);

    // It has no bones and no movements until init(), which is called once. False, with an error in the log, when no
    // file in the ArmatureCache holds the name: the factories of derived figures give null then.
    Armature();
    virtual bool init(std::string_view name);

    const std::string& armatureName() const { return m_data->name; }
    const ArmatureData& data() const { return *m_data; }
    ArmatureAnimation& animation() { return m_animation; }
    const ArmatureAnimation& animation() const { return m_animation; }

    // Null when there is none.
    Bone* bone(std::string_view name) const;

    // A bone without displays that follows its parent and is in no movement. `zOrder` counts among all the bones. Null,
    // with an error in the log, when there is no such parent.
    Bone* addBone(std::string name, std::string_view parent, int zOrder);

    // Around what the bones show now, in the armature's own space. Displays that are nodes do not count.
    Rect poseBounds() const;

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(const DrawContext& context) override;
    void drawWithChildren(const DrawContext& own, const DrawContext& forChildren) override;

private:
    friend class ArmatureAnimation;

    Bone& adopt(BoneData data);
    void pose(const MovementData& movement, float time);
    void placeBones();
    Transform rigToLocal() const;

    Ref<const ArmatureData> m_data;
    std::vector<std::unique_ptr<Bone>> m_bones; // Parents first.
    std::vector<const Bone*> m_drawingOrder;
    ArmatureAnimation m_animation{*this};
};

} // namespace engine
