// A joint of an armature, which owns it. It shows one of its displays, or none: the one that the movement names, until
// code chooses one with showDisplay().
#pragma once

#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class Bone {
public:
    Bone(Node& armature, BoneData data) : m_armature(armature), m_data(std::move(data)), m_pose(m_data.display) {}

    const std::string& name() const { return m_data.name; }
    int displayCount() const { return static_cast<int>(m_data.displays.size()); }

    // These give the new display's index. A frame is centred on the pivot, and a null one makes an empty display.
    int addDisplay(SpriteFrame* frame);

    // The node becomes a child of the armature, with its anchor on the pivot. It shows for as long as it stays one.
    int addDisplay(Node& node);

    // An index that the bone lacks, such as kNoDisplay, shows nothing.
    void showDisplay(int index) { m_chosenDisplay = index; }
    int displayIndex() const;

    // From the bone's space, whose origin is its pivot, to the one that the armature was drawn in.
    const Transform& transform() const { return m_transform; }

private:
    friend class Armature;

    void place(const Bone* parent);
    void draw(const DrawContext& armature) const;
    bool holds(const Node* node) const;

    Node& m_armature;
    BoneData m_data;
    std::vector<std::pair<int, Ref<Node>>> m_nodeOfDisplay;
    std::optional<int> m_chosenDisplay;

    BonePose m_pose;
    Transform m_transform;
    float m_opacity = 1;
};

} // namespace engine
