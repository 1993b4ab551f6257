// The actions that change one property over time, and the instants.
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace engine::act {

namespace {

// Every animated property is read and written as a point; a single number uses x.
struct Property {
    Point (*get)(const Node&);
    void (*set)(Node&, Point);
};

constexpr Property kPosition{[](const Node& node) { return node.position(); },
                             [](Node& node, Point value) { node.setPosition(value); }};

constexpr Property kScale{[](const Node& node) {
                              return Point{node.scaleX(), node.scaleY()};
                          },
                          [](Node& node, Point value) {
                              node.setScaleX(value.x);
                              node.setScaleY(value.y);
                          }};

constexpr Property kRotation{[](const Node& node) { return Point{node.rotation()}; },
                             [](Node& node, Point value) { node.setRotation(value.x); }};

// The value is rounded and clamped before the cast to eight bits, since a curve may overshoot its
// ends and the cast alone would wrap: 260 would come out as 4.
constexpr Property kOpacity{[](const Node& node) { return Point{float(node.opacity())}; },
                            [](Node& node, Point value) {
                                node.setOpacity(std::uint8_t(std::clamp(std::lround(value.x), 0L, long{kOpaque})));
                            }};

// Takes a property from its value at the start to the goal that follows from that value.
class Change : public Action {
public:
    using Goal = std::function<Point(Point start)>;

    Change(float seconds, Property property, Goal goal, Goal reverseGoal = {})
        : Action(seconds), m_property(property), m_goal(std::move(goal)), m_reverseGoal(std::move(reverseGoal)) {}

    // The goal is worked out here and not in the constructor, so an action built early still sets
    // out from whatever value the node has when its turn comes.
    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        m_from = m_property.get(node);
        m_to = m_goal(m_from);
        *m_lastStart = m_from;
    }

    // Writes an absolute value, so what others did to this property since the last update is
    // overwritten. MoveBy differs in this.
    void update(float t) override { m_property.set(*target(), valueAt(t)); }

    // The copy shares m_lastStart with its source. A class derived from Change needs its own
    // copy(), or it would be cut down to a plain Change.
    Action* copy() const override { return make<Change>(*this); }

    // With a reverse goal the two goals just change places. Without one, the reverse returns to
    // the value at which this action, or a copy of it, last started. The old goal is passed along
    // as the reverse goal, so that reversing twice leads to it again.
    Action* reverse() const override {
        // The start is looked up when the reverse begins, because the reverse may be built before
        // this action has run. The lambda holds the shared pointer and not the action, so it may
        // outlive it. If nothing has started yet, the property stays where it is.
        const Goal backToStart = [lastStart = m_lastStart](Point start) { return lastStart->value_or(start); };
        return make<Change>(duration(), m_property, m_reverseGoal ? m_reverseGoal : backToStart, m_goal);
    }

protected:
    // The goal is returned as it is at 1, since the sum could miss it by a rounding error. Beyond
    // 1 the line simply goes on: from 10 to 20, a t of 1.1 gives 21.
    virtual Point valueAt(float t) const { return t == 1 ? m_to : m_from + (m_to - m_from) * t; }

    Point m_from;
    Point m_to;

private:
    Property m_property;
    Goal m_goal;
    Goal m_reverseGoal;
    std::shared_ptr<std::optional<Point>> m_lastStart = std::make_shared<std::optional<Point>>();
};

Change::Goal fixed(Point goal) {
    return [goal](Point) { return goal; };
}

// A cubic curve from the node's position at the start. The control points are positions like the
// end, not distances from the start.
class Bezier : public Change {
public:
    Bezier(float seconds, Point first, Point second, Point end)
        : Change(seconds, kPosition, fixed(end)), m_first(first), m_second(second) {}

    Action* copy() const override { return make<Bezier>(*this); }

private:
    // The four weights add up to 1. At 0 just m_from counts and at 1 just m_to; at 0.5 they are
    // 1/8, 3/8, 3/8 and 1/8.
    Point valueAt(float t) const override {
        const float u = 1 - t;
        return m_from * (u * u * u) + m_first * (3 * u * u * t) + m_second * (3 * u * t * t) + m_to * (t * t * t);
    }

    Point m_first;
    Point m_second;
};

// Moves relative to the node, so that it can run while something else moves the same node.
class MoveBy : public Action {
public:
    MoveBy(float seconds, Point distance) : Action(seconds), m_distance(distance) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        m_from = m_last = node.position();
    }

    void update(float t) override {
        // Whatever moved the node since the last update is added to the start, so this has to come
        // before m_last is overwritten. With a distance of 100 from x 0, 0.5 sets 50; if another
        // action then makes it 60, m_from becomes 10 and 0.6 sets 70.
        m_from += target()->position() - m_last;
        m_last = m_from + m_distance * t;
        target()->setPosition(m_last);
    }

    Action* copy() const override { return make<MoveBy>(*this); }
    Action* reverse() const override { return make<MoveBy>(duration(), -m_distance); }

private:
    Point m_distance;
    Point m_from;
    Point m_last;
};

class Blink : public Action {
public:
    Blink(float seconds, int blinks) : Action(seconds), m_blinks(blinks) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        m_wasVisible = node.isVisible();
    }

    void update(float t) override {
        // Each blink is hidden in its first half and shown in its second. With 2 blinks, t 0.1
        // gives 0.2 and hides, 0.3 gives 0.6 and shows. The end brings back the visibility found
        // at the start, so a hidden node ends hidden.
        target()->setVisible(t >= 1 ? m_wasVisible : std::fmod(t * float(m_blinks), 1.0f) > 0.5f);
    }

    // A blink that is cut short may be in its hidden half, so the visibility is put back here too.
    void stop() override {
        if (target())
            target()->setVisible(m_wasVisible);
        Action::stop();
    }

    Action* copy() const override { return make<Blink>(*this); }
    Action* reverse() const override { return copy(); }

private:
    int m_blinks;
    bool m_wasVisible = true;
};

// An action that needs no start values. Its reverse plays the same function backwards.
class Tween : public Action {
public:
    using Apply = std::function<void(Node&, float)>;

    Tween(float seconds, Apply apply) : Action(seconds), m_apply(std::move(apply)) {}

    void update(float t) override { m_apply(*target(), t); }

    Action* copy() const override { return make<Tween>(*this); }
    Action* reverse() const override {
        // The function is captured by value, so the reverse does not depend on this action staying
        // alive.
        return make<Tween>(duration(), [apply = m_apply](Node& node, float t) { apply(node, 1 - t); });
    }

private:
    Apply m_apply;
};

} // namespace

Action* moveTo(float seconds, Point position) {
    return make<Change>(seconds, kPosition, fixed(position));
}

Action* moveBy(float seconds, Point distance) {
    return make<MoveBy>(seconds, distance);
}

Action* bezierTo(float seconds, Point firstControl, Point secondControl, Point end) {
    return make<Bezier>(seconds, firstControl, secondControl, end);
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return make<Change>(seconds, kScale, fixed({x, y}));
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float x, float y) {
    // Both goals multiply the scale found when they begin: from 2, a factor of 3 leads to 6, and
    // the reverse takes 6 by 1/3 back to 2. A factor must not be 0 if the reverse is to be played.
    const auto times = [](Point by) { return [by](Point start) { return Point{start.x * by.x, start.y * by.y}; }; };
    return make<Change>(seconds, kScale, times({x, y}), times({1 / x, 1 / y}));
}

Action* rotateTo(float seconds, float degrees) {
    // Turns the short way round, by at most 180 degrees. From 350 to 10 the difference of -340
    // becomes 20, so the rotation ends at 370, which looks the same as 10.
    return make<Change>(seconds, kRotation,
                        [degrees](Point start) { return Point{start.x + std::remainder(degrees - start.x, 360.0f)}; });
}

Action* rotateBy(float seconds, float degrees) {
    const auto plus = [](float by) { return [by](Point start) { return Point{start.x + by}; }; };
    return make<Change>(seconds, kRotation, plus(degrees), plus(-degrees));
}

Action* fadeIn(float seconds) {
    // Starts from 0 whatever the node's opacity is, and its reverse starts from kOpaque. fadeTo()
    // sets out from the present opacity instead.
    return tween(seconds, [](Node& node, float t) { kOpacity.set(node, {kOpaque * t}); });
}

Action* fadeOut(float seconds) {
    return fadeIn(seconds)->reverse();
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return make<Change>(seconds, kOpacity, fixed({float(opacity)}));
}

Action* blink(float seconds, int blinks) {
    return make<Blink>(seconds, blinks);
}

Action* wait(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    // The references keep the frames alive for as long as the action or a copy of it exists.
    std::vector<Ref<SpriteFrame>> held(frames.begin(), frames.end());
    // Null frames are dropped before counting, so they take up no time.
    std::erase_if(held, [](const Ref<SpriteFrame>& frame) { return !frame; });
    const int count = static_cast<int>(held.size());
    // With 4 frames, t 0.5 picks index 2. At t 1 the product is 4, which the clamp brings back to
    // 3, the last frame. A node that is no Sprite is left alone.
    return tween(secondsPerFrame * float(count), [held, count](Node& node, float t) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && count > 0)
            sprite->setFrame(*held[std::clamp(static_cast<int>(t * float(count)), 0, count - 1)]);
    });
}

Action* tween(float seconds, std::function<void(Node&, float)> apply) {
    return make<Tween>(seconds, std::move(apply));
}

Action* show() {
    // At t 1 this shows the node. The reverse passes 1 - t, which is 0 there, and so hides it;
    // hide() rests on that.
    return tween(0, [](Node& node, float t) { node.setVisible(t > 0); });
}

Action* hide() {
    return show()->reverse();
}

Action* place(Point position) {
    // Being a Change, its reverse puts the node back where it stood.
    return moveTo(0, position);
}

Action* removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

Action* call(std::function<void()> function) {
    // t is ignored, so the reverse calls the function as well and does not undo it.
    return tween(0, [function = std::move(function)](Node&, float) { function(); });
}

Action* call(std::function<void(Node&)> function) {
    return tween(0, [function = std::move(function)](Node& node, float) { function(node); });
}

} // namespace engine::act
