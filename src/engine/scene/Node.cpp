/*
 * Keeps the tree, carries entering, exiting and clean-up down through it, and draws it. Setters
 * only mark the transform or the child order as stale; toParent and children() bring them up to
 * date when next asked. Drawing goes from visit, which combines the parent's context with the
 * node's own, to drawWithChildren, which visits the children in turn. Actions are handed to
 * ActionRunner.
 */
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ActionRunner.h"

#include <algorithm>

namespace engine {

Node::Node() {
    setSuspended(true);
}

Node::~Node() {
    stopAllActions();
    // A child may outlive its parent through another Ref, and must not keep a pointer to it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::setPosition(Point position) {
    change(m_position, position);
}

void Node::setContentSize(Size size) {
    change(m_contentSize, size);
}

const Transform& Node::toParent() const {
    if (std::exchange(m_transformStale, false)) {
        // With size 100 by 40 and a centre anchor the pivot is (50, 20). At position (10, 10) the
        // unscaled lower-left corner lands at (-40, -10); when the anchor is ignored, the place
        // becomes (60, 30) and the corner lands at (10, 10).
        const Point pivot = m_originAtAnchor ? Point{} : anchorInPoints();
        const Point place = m_ignoreAnchor ? m_position + pivot : m_position;
        m_toParent = Transform::compose(place, m_rotation, m_scale.x, m_scale.y) * Transform::translation(-pivot);
    }
    return m_toParent;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

void Node::addChild(Node* child) {
    if (!child)
        return;
    // Moving a child skips the clean-up, so its timers and actions survive the change of parent.
    child->Node::removeFromParentAndCleanup(false);
    m_children.emplace_back(child);
    m_childrenUnsorted = true;
    child->m_parent = this;
    // A fresh number puts the child after its siblings of equal z, even if it was here before.
    child->m_arrival = m_childArrivals++;
    if (m_running)
        child->onEnter();
}

void Node::addChild(Node* child, int zOrder) {
    if (child)
        child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, Tag tag) {
    if (child)
        child->setTag(tag);
    addChild(child, zOrder);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this)
        return;
    // The list may hold the last reference, and the child is still used below and perhaps by its
    // own caller.
    keepUntilFrameEnd(child);
    if (child->m_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // The hooks ran with the parent still set and may have removed or moved the child themselves,
    // so the parent is checked again.
    if (child->m_parent == this) {
        child->m_parent = nullptr;
        std::erase(m_children, child);
    }
}

void Node::removeAllChildren(bool cleanup) {
    for (const auto& child : std::vector(children()))
        removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

const std::vector<Ref<Node>>& Node::children() const {
    // Arrival numbers settle ties in z, so the order does not depend on the sort being stable: z
    // 0, 0 and -1, added in that order, are drawn third, first, second.
    if (std::exchange(m_childrenUnsorted, false))
        std::ranges::sort(m_children, {},
                          [](const Ref<Node>& node) { return std::pair(node->m_zOrder, node->m_arrival); });
    return m_children;
}

Node* Node::childByTag(Tag tag) const {
    const auto found = std::ranges::find(children(), tag, [](const Ref<Node>& node) { return node->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent)
        m_parent->m_childrenUnsorted = true;
}

// The hooks walk a copy of the list, since a child's hook may add or remove its siblings, or remove this node.
void Node::onEnter() {
    // Set before the walk, so that a child added by a hook enters at once through addChild; the
    // walk then skips those already running, and stops entering children once this node has
    // exited.
    m_running = true;
    setSuspended(false);
    resume();
    for (const auto& child : std::vector(children())) {
        if (m_running && child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onExit() {
    m_running = false;
    setSuspended(true);
    for (const auto& child : std::vector(children())) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(m_children))
        child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (action)
        ActionRunner::shared().run(*this, *action);
    return action;
}

Action* Node::runAction(Action* action, Tag tag) {
    if (action)
        action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    if (action && action->target() == this)
        ActionRunner::shared().stop(*action);
}

void Node::stopActionByTag(Tag tag) {
    stopAction(actionByTag(tag));
}

void Node::stopAllActions() {
    // The count spares nodes without actions, including those being destroyed, a call to the
    // runner.
    if (m_actionCount > 0)
        ActionRunner::shared().stopAll(*this);
}

Action* Node::actionByTag(Tag tag) const {
    return m_actionCount > 0 ? ActionRunner::shared().find(*this, tag) : nullptr;
}

void Node::visit(const DrawContext& parent) {
    if (!m_visible)
        return;
    const DrawContext own{parent.transform * toParent(), parent.color * m_color};
    // The tint is not handed down, only opacity. With cascading off, the children still get the
    // opacity that came from above, without this node's share.
    drawWithChildren(own, {own.transform, parent.color.withAlpha(m_cascadeOpacity ? own.color.a : parent.color.a)});
}

void Node::drawWithChildren(const DrawContext& own, const DrawContext& forChildren) {
    // This is the live list, not a copy, so drawing must not add or remove children here.
    const auto& sorted = children();
    std::size_t index = 0;
    for (; index < sorted.size() && sorted[index]->m_zOrder < 0; ++index)
        sorted[index]->visit(forChildren);
    draw(own);
    for (; index < sorted.size(); ++index)
        sorted[index]->visit(forChildren);
}

} // namespace engine
