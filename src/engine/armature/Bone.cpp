/*
 * Poses and draws one joint of an armature. place() combines the rest position with the current
 * pose and the parent's result, and draw() then uses the stored transform and opacity, so placing
 * must come first, parents before children. A display is either a frame or a node that the
 * armature adopts.
 */
#include "engine/armature/Bone.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// An ease may overshoot.
std::uint8_t toByte(float level) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * kOpaque));
}

} // namespace

int Bone::addDisplay(SpriteFrame* frame) {
    m_data.displays.push_back({frame});
    return displayCount() - 1;
}

int Bone::addDisplay(Node& node) {
    // The count is taken before the empty display is added below, so it equals the index that
    // display will get.
    m_nodeOfDisplay.emplace_back(displayCount(), &node);
    node.setPosition({});
    m_armature.addChild(&node);
    return addDisplay(nullptr);
}

int Bone::displayIndex() const {
    // Code's choice wins over the pose, whose value is cut to a whole number.
    const int index = m_chosenDisplay.value_or(static_cast<int>(m_pose[Channel::Display]));
    return index >= 0 && index < displayCount() ? index : kNoDisplay;
}

void Bone::place(const Bone* parent) {
    m_transform = Transform::compose(m_data.position + Point{m_pose[Channel::X], m_pose[Channel::Y]},
                                     m_pose[Channel::Rotation], m_pose[Channel::ScaleX], m_pose[Channel::ScaleY]);
    m_opacity = m_pose[Channel::Opacity];
    if (parent) {
        m_transform = parent->m_transform * m_transform;
        // Opacity multiplies down the chain: 0.5 under a parent at 0.5 gives 0.25.
        m_opacity *= parent->m_opacity;
    }
}

void Bone::draw(const DrawContext& armature) const {
    const int index = displayIndex();
    if (index == kNoDisplay || m_opacity <= 0)
        return;
    const Color color{toByte(m_pose[Channel::Red]), toByte(m_pose[Channel::Green]), toByte(m_pose[Channel::Blue]),
                      toByte(m_opacity)};
    DrawContext context{armature.transform * m_transform, armature.color * color};

    for (const auto& [display, node] : m_nodeOfDisplay) {
        // A node since moved to another parent is skipped, though the bone still holds it.
        if (display == index && node->parent() == &m_armature)
            node->visit(context);
    }
    if (const DisplayData& display = m_data.displays[static_cast<std::size_t>(index)]; display.frame) {
        context.transform = context.transform * Transform::translation(display.center - display.frame->size.center());
        Renderer::shared().drawFrame(context, *display.frame, m_data.blend);
    }
}

bool Bone::holds(const Node* node) const {
    return std::ranges::any_of(m_nodeOfDisplay, [node](const auto& display) { return display.second == node; });
}

} // namespace engine
