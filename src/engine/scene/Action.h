// A change to a node over time. The runner starts an action, calls update with the share of its duration that has
// passed, ending on exactly 1, and stops it. An action runs on one node at a time, and may be run again once it has
// finished. A subclass may also drive inner actions by hand, through the same three calls.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace engine {

class Action : public Object {
public:
    // With no duration it is an instant: one update, with t = 1.
    explicit Action(float duration = 0) : m_duration(duration > 0 ? duration : 0) {}

    // Overrides call the base, and take their start values from the target here.
    virtual void startWithTarget(Node& target);

    // An easing can carry t beyond 0 and 1.
    virtual void update(float t) = 0;

    virtual void stop() { m_target = nullptr; }

    // Moves on by some seconds, and answers whether the action is done.
    virtual bool advance(float seconds);

    // Null unless the action can be copied, or reversed.
    virtual Action* copy() const { return nullptr; }
    virtual Action* reverse() const { return nullptr; }

    float duration() const { return m_duration; }

    // Null unless the action is running.
    Node* target() const { return m_target; }

    void setTag(Tag tag) { m_tag = tag; }
    Tag tag() const { return m_tag; }

protected:
    // Grows with each start: an action whose callback has started it afresh can tell from this.
    unsigned startCount() const { return m_startCount; }

private:
    float m_duration;
    float m_elapsed = 0;
    unsigned m_startCount = 0;
    Node* m_target = nullptr;
    Tag m_tag;
};

} // namespace engine
