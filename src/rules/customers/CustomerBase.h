// One customer on the stage. The stage owns and ticks it; its view reports what the player did through the slots, and
// the stage and the running game act on the events. A customer may be deleted inside any of its own events.
#pragma once

#include "data/CustomerTypes.h"
#include "korvlib/events/Event.h"
#include "rules/Schedulable.h"

namespace Model {

class CustomerBase : public Korvlib::EventTarget, public Schedulable {
public:
    Korvlib::Event<CustomerBase*> removeEvent; // the stage is about to delete it, and its view must go
    Korvlib::Event<CustomerBase*> clearEvent;  // its view has gone, and the stage deletes it
    Korvlib::Event<CustomerBase*> deadEvent;   // its explosion is over
    Korvlib::Event<CustomerBase*> rightPoolEvent;
    Korvlib::Event<CustomerBase*> wrongPoolEvent;
    Korvlib::Event<CustomerBase*> enteredEvent;

    _customer_type getType() const { return m_type; }
    _game_gender getGender() const { return genderOf(m_type); }

    _customer_path getPath() const { return m_path; }
    void setPath(_customer_path path) { m_path = path; }

    // A customer ages only while it is active, which it first becomes when it has entered.
    void updateMS(std::int32_t ms) override;

    void raiseRemoveEvent() { removeEvent.fire(this); }

    // Slots for the view.
    void onEntanceAnimationDone(bool);
    void IntoPool(_game_gender pool);
    void clear(bool) { clearEvent.fire(this); }

protected:
    explicit CustomerBase(_customer_type type) : m_type(type) {}

    virtual void checkStatus(std::int32_t age) = 0;
    virtual bool canUpdate() const = 0;

    void setActive(bool active) { m_active = active; }

private:
    _customer_type m_type;
    _customer_path m_path = _customer_path::Straight;
    bool m_active = false;
};

} // namespace Model
