// The mix-ins that turn touches into gestures for a view: a drag that the view handles itself, a click, a long press.
// One finger is followed at a time. Most views take them through TouchableNode, which listens while the node runs.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "korvlib/events/Event.h"
#include "ui/touch/TouchPriority.h"

#include <cstdint>

namespace UI {

// Whether the finger has stayed near enough to where it came down for its release to count as a click.
bool isWithinClickDistance(const engine::Touch& touch);

class Touchable {
public:
    Touchable() = default;
    Touchable(const Touchable&) = delete;
    virtual ~Touchable() = default;

    // Registers or leaves, and forgets any gesture under way.
    void setTouchable(bool touchable);
    bool isTouchable() const { return m_touchable; }
    void setTouchPriority(int priority);

    // The dispatcher calls these, or a layer that routes touches itself. A cancelled touch counts as ended.
    virtual bool touchBegan(engine::Touch& touch);
    virtual void touchMoved(engine::Touch& touch);
    virtual void touchEnded(engine::Touch& touch);

    virtual bool touchContains(const engine::Touch& touch) = 0;

protected:
    // True takes the touch as a drag; false leaves it to become a click or a long press.
    virtual bool onTouchBegan(engine::Touch&) { return false; }
    virtual void onTouchMoved(engine::Touch&) {}
    virtual void onTouchEnded(engine::Touch&) {}

    // A long press that is declined, with false, becomes a click.
    virtual bool onLongPress() { return false; }
    virtual bool onClicked() { return false; }

    // The rest of the touch under way has no effect.
    void resetGesture() { m_touchState = State::Idle; }

    virtual void registTouchDelegate();
    void registerAt(int priority, engine::Swallow swallow);
    void setPassThrough(bool passThrough) { m_passThrough = passThrough; }

private:
    enum class State { Idle, Dragging, Pressing };

    struct Delegate final : engine::TouchDelegate {
        explicit Delegate(Touchable& touchable) : owner(touchable) {}
        bool onTouchBegan(engine::Touch& touch) override { return owner.touchBegan(touch); }
        void onTouchMoved(engine::Touch& touch) override { owner.touchMoved(touch); }
        void onTouchEnded(engine::Touch& touch) override { owner.touchEnded(touch); }
        void onTouchCancelled(engine::Touch& touch) override { owner.touchEnded(touch); }
        Touchable& owner;
    };

    Delegate m_delegate{*this};
    bool m_touchable = false;
    State m_touchState = State::Idle;
    std::int64_t m_pressStartTime = 0;
    int m_touchPriority = kDefaultPriority;
    bool m_passThrough = true;
};

// Hit within a node's box.
class NodeTouchAble : public Touchable {
public:
    bool touchContains(const engine::Touch& touch) override;

    // Off stage only the flag changes.
    void setEnable(bool enabled);
    bool isEnabled() const { return m_enabled; }

protected:
    virtual engine::Node* getTouchNode() = 0;

private:
    bool m_enabled = true;
};

// An armature's box lies around its anchor, which the node itself knows.
using ArmatureTouchAble = NodeTouchAble;

// A push button: it grows while pressed.
class Buttonable : public NodeTouchAble, public engine::Tappable {
public:
    Korvlib::Event<engine::Node*> clickedEvent;

protected:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    virtual void clicked();

    float m_pressedScale = 1.1f;
};

// A node that is its own touch node, and is touchable while it runs and is enabled.
template <class NodeType, class Gestures = NodeTouchAble>
class TouchableNode : public NodeType, public Gestures {
public:
    using NodeType::NodeType;

    void onEnter() override {
        NodeType::onEnter();
        if (Gestures::isEnabled())
            Gestures::setTouchable(true);
    }

    void onExit() override {
        NodeType::onExit();
        Gestures::setTouchable(false);
    }

protected:
    engine::Node* getTouchNode() override { return this; }
};

} // namespace UI
