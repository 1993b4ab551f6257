/*
 * Lets a customer age and hands each new age to its subclass, and turns the view's reports into
 * events about the customer.
 */
#include "rules/customers/CustomerBase.h"

namespace Model {

void CustomerBase::updateMS(std::int32_t ms) {
    if (!m_active)
        return;
    Schedulable::updateMS(ms);
    checkStatus(getElapsed());
}

void CustomerBase::onEntanceAnimationDone(bool) {
    m_active = true;
    enteredEvent.fire(this);
}

void CustomerBase::IntoPool(_game_gender pool) {
    if (pool == getGender())
        rightPoolEvent.fire(this);
    else
        wrongPoolEvent.fire(this);
}

} // namespace Model
