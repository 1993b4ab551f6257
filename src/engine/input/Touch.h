// Fingers, and who gets them. Delegates are asked by priority, lowest first, and among equals the one that registered
// last. One that answers true to onTouchBegan has claimed the touch and gets the rest of it; if it swallows, nobody
// after it is asked. The dispatcher neither owns delegates nor looks at their visibility. They may come, go and change
// priority at any time; one added during a dispatch does not see that touch.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/SafeList.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

// One press of one finger, in world points. It is never reused, so its address identifies it to whoever holds a Ref.
class Touch : public Object {
public:
    explicit Touch(Point location) : m_start(location), m_previous(location), m_location(location) {}

    Point location() const { return m_location; }
    Point previousLocation() const { return m_previous; }
    Point startLocation() const { return m_start; }
    Point delta() const { return m_location - m_previous; }

    void moveTo(Point location) { m_previous = std::exchange(m_location, location); }

private:
    Point m_start;
    Point m_previous;
    Point m_location;
};

class TouchDelegate {
public:
    // Leaves the dispatcher.
    virtual ~TouchDelegate();

    virtual bool onTouchBegan(Touch& touch) = 0;
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}
};

// What a player taps, found by a touch within its box: a button of any kind. A layout refuses one that the screen
// does not show where it puts it (LayoutReader.h). Buttons and menu items are tapped; the game's own tappable nodes
// say so by deriving from this.
class Tappable {
public:
    virtual ~Tappable() = default;
};

enum class Swallow : bool { No, Yes };

class TouchDispatcher {
public:
    using FingerId = std::int64_t;

    static TouchDispatcher& shared();

    // Adding a delegate again, or changing its priority, registers it anew; it keeps the touches it has claimed.
    void add(TouchDelegate& delegate, int priority, Swallow swallow);
    void setPriority(TouchDelegate& delegate, int priority);
    void remove(const TouchDelegate& delegate);
    bool contains(const TouchDelegate& delegate) { return find(delegate) != nullptr; }

    // From the host, in world points.
    void fingerDown(FingerId finger, Point location);
    void fingerMoved(FingerId finger, Point location);
    void fingerUp(FingerId finger, Point location);
    void fingerCancelled(FingerId finger);
    void cancelAll();

private:
    struct Registration {
        TouchDelegate* delegate;
        int priority;
        Swallow swallow;
        std::uint64_t serial;

        bool operator<(const Registration& other) const {
            return priority != other.priority ? priority < other.priority : serial > other.serial;
        }
    };

    struct Claim {
        TouchDelegate* delegate;
        const Touch* touch;
    };

    using Handler = void (TouchDelegate::*)(Touch&);

    Registration* find(const TouchDelegate& delegate);
    void tellClaimers(Touch& touch, Handler handler);
    void finish(FingerId finger, Handler handler);

    SafeList<Registration, std::less<>> m_registrations;
    SafeList<Claim> m_claims;
    std::map<FingerId, Ref<Touch>> m_touches;
    std::uint64_t m_serial = 0;
};

} // namespace engine
