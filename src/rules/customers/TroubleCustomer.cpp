/*
 * Moves a trouble-maker through its statuses as it ages, and restarts it at a status that others
 * set.
 */
#include "rules/customers/TroubleCustomer.h"

#include <utility>

namespace Model {

TroubleCustomer::TroubleCustomer(_customer_type type, TroubleTimeline timeline)
    : CustomerBase(type), m_timeline(std::move(timeline)), m_status(m_timeline.first()) {}

void TroubleCustomer::setStatus(_trouble_customer_status status) {
    m_status = status;
    setActive(canUpdate());
    setElapsed(m_timeline.startOf(status));
    statusChangedEvent.fire(status);
}

void TroubleCustomer::checkStatus(std::int32_t age) {
    // At most one step a tick: an age already past several ends catches up over the following
    // ticks.
    if (const auto next = m_timeline.successor(m_status, age)) {
        m_status = *next;
        statusChangedEvent.fire(*next);
    }
}

bool TroubleCustomer::canUpdate() const {
    return m_status != _trouble_customer_status::Frozen && m_status != _trouble_customer_status::Duck;
}

} // namespace Model
