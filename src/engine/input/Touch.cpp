/*
 * Turns the host's finger events into calls on delegates. A finger going down makes a Touch that
 * is offered to the registrations in order, and each delegate that accepts it gets a claim. Later
 * events look up the Touch by finger and go to its claims, until finish() drops both.
 */
#include "engine/input/Touch.h"

#include "engine/core/Singleton.h"

namespace engine {

TouchDelegate::~TouchDelegate() {
    if (auto* dispatcher = existingSingleton<TouchDispatcher>())
        dispatcher->remove(*this);
}

TouchDispatcher& TouchDispatcher::shared() {
    return singleton<TouchDispatcher>();
}

TouchDispatcher::Registration* TouchDispatcher::find(const TouchDelegate& delegate) {
    return m_registrations.find([&](const Registration& entry) { return entry.delegate == &delegate; });
}

void TouchDispatcher::add(TouchDelegate& delegate, int priority, Swallow swallow) {
    m_registrations.removeIf([&](const Registration& entry) { return entry.delegate == &delegate; });
    // The rising serial puts the newest first among equal priorities: 7 comes before 5. Claims are
    // left alone here.
    m_registrations.add({&delegate, priority, swallow, ++m_serial});
}

void TouchDispatcher::setPriority(TouchDelegate& delegate, int priority) {
    // The swallow setting is passed by value, so it outlives the entry that add() removes.
    if (const Registration* entry = find(delegate); entry && entry->priority != priority)
        add(delegate, priority, entry->swallow);
}

void TouchDispatcher::remove(const TouchDelegate& delegate) {
    m_registrations.removeIf([&](const Registration& entry) { return entry.delegate == &delegate; });
    m_claims.removeIf([&](const Claim& claim) { return claim.delegate == &delegate; });
}

void TouchDispatcher::fingerDown(FingerId finger, Point location) {
    // A finger that goes down twice without an up has its old touch cancelled; emplace would
    // otherwise keep the old one in the map.
    fingerCancelled(finger);
    const auto touch = makeRef<Touch>(location);
    m_touches.emplace(finger, touch);

    m_registrations.forEach([&](const Registration& entry) {
        const auto guard = keepAlive(entry.delegate);
        if (!entry.delegate->onTouchBegan(*touch))
            return true;
        // A delegate may have removed itself in onTouchBegan, and a claim added now would keep its
        // pointer after remove() has run.
        if (m_registrations.find([&](const Registration& other) { return other.delegate == entry.delegate; }))
            m_claims.add({entry.delegate, touch});
        return entry.swallow == Swallow::No;
    });
}

void TouchDispatcher::fingerMoved(FingerId finger, Point location) {
    if (const auto found = m_touches.find(finger); found != m_touches.end()) {
        // This reference keeps the touch alive if a callback ends or cancels the finger.
        const Ref<Touch> touch = found->second;
        touch->moveTo(location);
        tellClaimers(*touch, &TouchDelegate::onTouchMoved);
    }
}

void TouchDispatcher::fingerUp(FingerId finger, Point location) {
    if (const auto found = m_touches.find(finger); found != m_touches.end())
        found->second->moveTo(location);
    finish(finger, &TouchDelegate::onTouchEnded);
}

void TouchDispatcher::fingerCancelled(FingerId finger) {
    finish(finger, &TouchDelegate::onTouchCancelled);
}

void TouchDispatcher::cancelAll() {
    // Starts from the front each time, since callbacks may change the map.
    while (!m_touches.empty())
        fingerCancelled(m_touches.begin()->first);
}

void TouchDispatcher::tellClaimers(Touch& touch, Handler handler) {
    m_claims.forEach([&](const Claim& claim) {
        if (claim.touch == &touch) {
            const auto guard = keepAlive(claim.delegate);
            (claim.delegate->*handler)(touch);
        }
    });
}

void TouchDispatcher::finish(FingerId finger, Handler handler) {
    // Taken out of the map first, so a callback that cancels the same finger finds nothing and the
    // touch is finished once. The extracted node keeps the Touch alive to the end of this method.
    const auto entry = m_touches.extract(finger);
    if (!entry)
        return;
    Touch& touch = *entry.mapped();
    tellClaimers(touch, handler);
    // Claims compare addresses, so they must go before the Touch is freed and its address can be
    // used again.
    m_claims.removeIf([&](const Claim& claim) { return claim.touch == &touch; });
}

} // namespace engine
