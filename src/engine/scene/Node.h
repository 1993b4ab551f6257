// An element of the scene graph. A parent owns its children and places them from its lower-left corner. A node runs
// while it is in the running scene; only then do its update, timers and actions advance. A removed node lives until
// the end of the frame, so a callback may remove its own node and go on using it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Updatable.h"

#include <any>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Action;
struct DrawContext;

// A number by which a node or an action is found again: an int, or a value of any enumeration.
struct Tag {
    constexpr Tag() = default;
    constexpr Tag(int number) : value(number) {}
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    constexpr Tag(Enum name) : value(static_cast<int>(name)) {}

    constexpr bool operator==(const Tag&) const = default;

    int value = -1;
};

class Node : public Object, public Updatable {
public:
    Node();
    ~Node() override;

    // Placement. Rotation is in degrees, clockwise; a negative scale mirrors.
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Point position() const { return m_position; }

    void setAnchor(Point anchor) { change(m_anchor, anchor); }
    Point anchor() const { return m_anchor; }
    Point anchorInPoints() const { return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height}; }

    // The position is then that of the lower-left corner; scale and rotation still pivot on the anchor.
    void setIgnoreAnchor(bool ignore) { change(m_ignoreAnchor, ignore); }

    virtual void setContentSize(Size size);
    Size contentSize() const { return m_contentSize; }

    void setScale(float scale) { change(m_scale, {scale, scale}); }
    void setScaleX(float scale) { change(m_scale.x, scale); }
    void setScaleY(float scale) { change(m_scale.y, scale); }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }

    void setRotation(float degrees) { change(m_rotation, degrees); }
    float rotation() const { return m_rotation; }

    // Spaces. "World" is the scene's space, in which touches arrive.
    const Transform& toParent() const;
    Transform toWorld() const;
    Point convertToWorld(Point local) const { return toWorld().apply(local); }
    Point convertToLocal(Point world) const { return toWorld().inverse().apply(world); }

    Rect localBounds() const { return {m_originAtAnchor ? -anchorInPoints() : Point{}, m_contentSize}; }
    virtual Rect boundingBox() const { return toParent().apply(localBounds()); }
    Rect worldBounds() const { return toWorld().apply(localBounds()); }
    bool containsWorldPoint(Point world) const { return localBounds().contains(convertToLocal(world)); }

    // Looks. A tint applies to the node alone; with cascading on, its opacity also applies to everything below it.
    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    bool isVisibleInTree() const { return m_visible && (!m_parent || m_parent->isVisibleInTree()); }

    void setColor(Color tint) { m_color = tint.withAlpha(m_color.a); }
    Color color() const { return m_color.withAlpha(kOpaque); }
    void setOpacity(std::uint8_t opacity) { m_color.a = opacity; }
    std::uint8_t opacity() const { return m_color.a; }
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }

    // Identity. Tags may repeat. The name is the one that a layout gave the node, for tools and tests.
    void setTag(Tag tag) { m_tag = tag; }
    int tag() const { return m_tag.value; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& name() const { return m_name; }
    void setUserData(std::any data) { m_userData = std::move(data); }
    const std::any& userData() const { return m_userData; }

    // The tree. A null child, which is what a missing asset gives, is passed over; one that has a parent moves here.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, Tag tag);

    // Clean-up drops the timers and actions of the child and all below it; without it they wait for its return.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(Tag tag, bool cleanup = true) { removeChild(childByTag(tag), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);

    Node* parent() const { return m_parent; }

    // In drawing order: by z, then in order of adding. Walk a copy if the walk may add, remove or reorder children.
    const std::vector<Ref<Node>>& children() const;

    // The first child with the tag; null when there is none, or when it is no T.
    Node* childByTag(Tag tag) const;
    template <class T>
    T* childByTag(Tag tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }

    // Children below 0 are drawn behind their parent.
    void setZOrder(int zOrder);
    int zOrder() const { return m_zOrder; }

    // Life. Overrides call the base. Entering ends a pause. What must run again after a clean-up starts in onEnter.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Actions; see engine/actions/Actions.h. A null action is passed over.
    Action* runAction(Action* action);
    Action* runAction(Action* action, Tag tag);
    void stopAction(Action* action);
    void stopActionByTag(Tag tag);
    void stopAllActions();
    Action* actionByTag(Tag tag) const;
    int runningActionCount() const { return m_actionCount; }

    // Draws the node and all below it. It need not be in a scene.
    void visit(const DrawContext& parent);

protected:
    // Draws the node's own picture, in its own space.
    virtual void draw(const DrawContext&) {}

    // Draws the children behind, the node itself with `own`, and the children in front with `forChildren`.
    virtual void drawWithChildren(const DrawContext& own, const DrawContext& forChildren);

    // Puts the node's own origin, from which its children are placed, at the anchor instead of the lower-left corner.
    void setOriginAtAnchor(bool atAnchor) { change(m_originAtAnchor, atAnchor); }

private:
    friend class ActionRunner;

    template <class T>
    void change(T& field, T value) {
        field = value;
        m_transformStale = true;
    }

    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    mutable Transform m_toParent;
    Color m_color;

    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    int m_zOrder = 0;
    unsigned m_arrival = 0;
    unsigned m_childArrivals = 0;
    int m_actionCount = 0;

    Tag m_tag;
    std::string m_name;
    std::any m_userData;

    bool m_visible = true;
    bool m_running = false;
    bool m_ignoreAnchor = false;
    bool m_originAtAnchor = false;
    bool m_cascadeOpacity = false;
    mutable bool m_transformStale = false;
    mutable bool m_childrenUnsorted = false;
};

} // namespace engine
