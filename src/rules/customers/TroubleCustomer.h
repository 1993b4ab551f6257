// A trouble-maker, who walks, warns and then rushes at a pool. No pool is right for it; a tap is.
#pragma once

#include "rules/customers/CustomerBase.h"
#include "rules/customers/Timeline.h"

namespace Model {

class TroubleCustomer : public CustomerBase {
public:
    Korvlib::Event<_trouble_customer_status> statusChangedEvent;

    TroubleCustomer(_customer_type type, TroubleTimeline timeline);

    _trouble_customer_status getStatus() const { return m_status; }

    // The status starts afresh: the age goes to where the timeline begins it.
    void setStatus(_trouble_customer_status status);

    // A slot for the view.
    void Clicked(bool) { rightPoolEvent.fire(this); }

private:
    void checkStatus(std::int32_t age) override;
    bool canUpdate() const override;

    TroubleTimeline m_timeline;
    _trouble_customer_status m_status;
};

class BonusTroubleCustomer : public TroubleCustomer {
public:
    using TroubleCustomer::TroubleCustomer;
};

} // namespace Model
