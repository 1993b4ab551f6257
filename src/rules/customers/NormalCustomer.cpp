/*
 * Sours a bather's mood as it ages along its timeline, and restarts it at a mood that others set.
 */
#include "rules/customers/NormalCustomer.h"

#include <utility>

namespace Model {

NormalCustomer::NormalCustomer(_customer_type type, MoodTimeline timeline)
    : CustomerBase(type), m_timeline(std::move(timeline)), m_mood(m_timeline.first()) {}

void NormalCustomer::setMood(_normal_customer_mood mood) {
    m_mood = mood;
    // canUpdate reads the new mood, so this follows the assignment.
    setActive(canUpdate());
    setElapsed(m_timeline.startOf(mood));
    moodChangedEvent.fire(mood);
}

void NormalCustomer::NormalCustomerStatusChanged(_normal_customer_status status) {
    if (std::exchange(m_status, status) != status)
        setActive(canUpdate());
}

void NormalCustomer::checkStatus(std::int32_t age) {
    // Taking the addition off the age delays the change: with an addition of 2000, a mood whose
    // time ends at 4500 changes at 6500.
    const auto next = m_timeline.successor(m_mood, age - getNormalMoodAddition());
    if (!next)
        return;
    m_mood = *next;
    if (*next == _normal_customer_mood::Explode)
        explodeEvent.fire(false);
    moodChangedEvent.fire(*next);
}

bool NormalCustomer::canUpdate() const {
    return m_status == _normal_customer_status::Walk && m_mood != _normal_customer_mood::Happy &&
           m_mood != _normal_customer_mood::Frozen;
}

} // namespace Model
