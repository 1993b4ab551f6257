/*
 * Turns effects that run for a while into changes on single customers, and takes them back. A
 * start call sets a bit in one status word and, where the effect touches customers, walks the
 * list. The happy and frozen effects first save a customer's mood or status in a map keyed by its
 * address, from which the end call restores it. A customer that enters midway has to pass through
 * applyRunningEffects to catch up. The same bits decide in updateMS what still ticks.
 */
#include "rules/stages/StageBase.h"

#include "rules/customers/NormalCustomer.h"
#include "rules/customers/TroubleCustomer.h"

#include <algorithm>
#include <utility>

namespace Model {

namespace {

using Mood = _normal_customer_mood;
using TroubleStatus = _trouble_customer_status;

NormalCustomer* asBather(CustomerBase& customer) {
    return dynamic_cast<NormalCustomer*>(&customer);
}

// The trouble-makers of a bonus round are beyond the reach of items.
TroubleCustomer* asTroubleMaker(CustomerBase& customer) {
    return kindOf(customer.getType()) == CustomerKind::Trouble ? dynamic_cast<TroubleCustomer*>(&customer) : nullptr;
}

// Nobody comes back from an effect straight into an explosion.
void restoreMood(CustomerBase& customer, std::map<const CustomerBase*, Mood>& remembered) {
    // Taking the entry out makes a second restore do nothing. Only bathers are put into these
    // maps, so the cast below does not give null. A saved mood that compares above Crazy comes
    // back as Crazy.
    if (const auto entry = remembered.extract(&customer))
        asBather(customer)->setMood(std::min(entry.mapped(), Mood::Crazy));
}

void customerGoToPool(CustomerBase& customer, _game_gender gender) {
    if (NormalCustomer* bather = asBather(customer); bather && bather->getGender() == gender)
        bather->raiseGoToPool(gender);
}

void customerCancelGoToPool(CustomerBase& customer, _game_gender gender) {
    if (NormalCustomer* bather = asBather(customer); bather && bather->getGender() == gender)
        bather->raiseCancelGoToPool();
}

} // namespace

StageBase::StageBase(Data::StageInfo info) : m_info(info) {}

StageBase::~StageBase() = default;

void StageBase::forEachCustomer(const auto& visit) {
    m_customers.forEach([&visit](const std::unique_ptr<CustomerBase>& customer) { visit(*customer); });
}

void StageBase::setStatus(_stage_status status, bool on) {
    // The statuses are single bits, so effects can overlap: with Happy and DoubleScore on the word
    // is 0x41, and turning Happy off leaves 0x40.
    const int bit = static_cast<int>(status);
    m_status = on ? m_status | bit : m_status & ~bit;
}

void StageBase::updateMS(std::int32_t ms) {
    // Returning ahead of the base class holds back the scheduled work as well as the customers.
    if (isStatus(_stage_status::Frozen))
        return;
    Schedulable::updateMS(ms);
    // These two hold back the customers alone: the schedule has already advanced by now.
    if (!isStatus(_stage_status::MoodPaused) && !isStatus(_stage_status::DuckTransform))
        forEachCustomer([ms](CustomerBase& customer) { customer.updateMS(ms); });
}

void StageBase::resurgence() {
    // A mood pause still set from an explosion would keep the customers from ticking once play
    // goes on.
    pauseUpdateMoodEnd();
    m_gameOver = false;
}

void StageBase::raiseStageOverEvent() {
    if (!m_gameOver)
        stageOverEvent.fire(this);
}

bool StageBase::hasCustomers() {
    return m_customers.find([](const auto&) { return true; }) != nullptr;
}

void StageBase::addCustomer(std::unique_ptr<CustomerBase> customer) {
    m_customers.add(std::move(customer));
}

void StageBase::removeCustomer(CustomerBase* customer) {
    // The maps are keyed by address, so the entries go together with the customer: one left behind
    // could be taken for that of a later customer created at the same address.
    m_moodsBeforeHappy.erase(customer);
    m_moodsBeforeFrozen.erase(customer);
    m_statusesBeforeFrozen.erase(customer);
    m_customers.removeIf([customer](const auto& owned) { return owned.get() == customer; });
}

void StageBase::clearCustomer() {
    forEachCustomer([this](CustomerBase& customer) {
        // The event goes out first, while the stage still owns the customer. The removal then
        // happens inside the walk, which the list has to allow.
        customer.raiseRemoveEvent();
        removeCustomer(&customer);
    });
}

void StageBase::applyRunningEffects(CustomerBase& customer) {
    // Happy has to come before Frozen, so that the freeze saves Happy as the mood to thaw into.
    // The other way round, the happy mood would replace the ice.
    if (isStatus(_stage_status::Happy))
        setNormalCustomerMoodForHappy(customer);
    if (isStatus(_stage_status::Frozen))
        freeze(customer);
    if (isStatus(_stage_status::ManDoorPlate))
        customerGoToPool(customer, _game_gender::Man);
    if (isStatus(_stage_status::WomanDoorPlate))
        customerGoToPool(customer, _game_gender::Woman);
}

void StageBase::setNormalCustomerMoodForHappy(CustomerBase& customer) {
    // A bather already happy is left out, so Happy is not saved here as the mood to return to.
    if (NormalCustomer* bather = asBather(customer); bather && bather->getMood() != Mood::Happy) {
        m_moodsBeforeHappy[bather] = bather->getMood();
        bather->setMood(Mood::Happy);
    }
}

void StageBase::customerHappyStart() {
    setStatus(_stage_status::Happy, true);
    m_moodsBeforeHappy.clear();
    // Setting moods during a freeze would lift the ice, so only the saved moods change. A bather
    // frozen while Crazy has Crazy moved to the happy map and Happy put in its place: it thaws to
    // Happy, and returns to Crazy when the happy effect ends.
    if (!isStatus(_stage_status::Frozen)) {
        forEachCustomer([this](CustomerBase& customer) { setNormalCustomerMoodForHappy(customer); });
        return;
    }

    // The frozen keep their ice, and thaw happy.
    for (auto& [customer, mood] : m_moodsBeforeFrozen)
        m_moodsBeforeHappy[customer] = std::exchange(mood, Mood::Happy);
}

void StageBase::customerHappyEnd() {
    setStatus(_stage_status::Happy, false);
    forEachCustomer([this](CustomerBase& customer) { restoreMood(customer, m_moodsBeforeHappy); });
}

void StageBase::setNormalCustomerMoodForFrozen(CustomerBase& customer) {
    // Skipping those already frozen keeps Frozen from being saved as the mood to thaw into.
    if (NormalCustomer* bather = asBather(customer); bather && bather->getMood() != Mood::Frozen) {
        m_moodsBeforeFrozen[bather] = bather->getMood();
        bather->setMood(Mood::Frozen);
    }
}

void StageBase::setTroubleCustomerStatusForFrozen(CustomerBase& customer) {
    if (TroubleCustomer* trouble = asTroubleMaker(customer); trouble && trouble->getStatus() != TroubleStatus::Frozen) {
        m_statusesBeforeFrozen[trouble] = trouble->getStatus();
        trouble->setStatus(TroubleStatus::Frozen);
    }
}

void StageBase::freeze(CustomerBase& customer) {
    if (isBather(customer.getType()))
        setNormalCustomerMoodForFrozen(customer);
    else
        setTroubleCustomerStatusForFrozen(customer);
}

void StageBase::customerFrozenStart() {
    setStatus(_stage_status::Frozen, true);
    m_moodsBeforeFrozen.clear();
    m_statusesBeforeFrozen.clear();
    forEachCustomer([this](CustomerBase& customer) { freeze(customer); });
}

void StageBase::customerFrozenEnd() {
    setStatus(_stage_status::Frozen, false);
    forEachCustomer([this](CustomerBase& customer) {
        // A customer is saved in one of the two maps at most, by its kind, so at least one of
        // these steps finds nothing. Whoever has no entry is left as they are.
        restoreMood(customer, m_moodsBeforeFrozen);
        if (const auto entry = m_statusesBeforeFrozen.extract(&customer))
            asTroubleMaker(customer)->setStatus(entry.mapped());
    });
}

void StageBase::duckTransformStart() {
    setStatus(_stage_status::DuckTransform, true);
    // Nothing is saved here, so this effect has no earlier mood or status to bring back.
    forEachCustomer([](CustomerBase& customer) {
        if (NormalCustomer* bather = asBather(customer))
            bather->setMood(Mood::Duck);
        else if (TroubleCustomer* trouble = asTroubleMaker(customer))
            trouble->setStatus(TroubleStatus::Duck);
    });
}

void StageBase::customerTransformStart(_game_gender gender) {
    // Both bits are written on each start, so one at most is on. Customers are not touched here:
    // the door is known only through isStatus.
    setStatus(_stage_status::ManTransformDoor, gender == _game_gender::Man);
    setStatus(_stage_status::WomanTransformDoor, gender != _game_gender::Man);
}

void StageBase::customerTransformEnd(_game_gender) {
    setStatus(_stage_status::ManTransformDoor, false);
    setStatus(_stage_status::WomanTransformDoor, false);
}

void StageBase::customerDoorPlateStart(_game_gender gender) {
    setStatus(_stage_status::ManDoorPlate, gender == _game_gender::Man);
    setStatus(_stage_status::WomanDoorPlate, gender != _game_gender::Man);
    forEachCustomer([gender](CustomerBase& customer) { customerGoToPool(customer, gender); });
}

void StageBase::customerDoorPlateEnd(_game_gender gender) {
    // Both bits go whichever gender is passed; the gender only picks the bathers that are told to
    // cancel.
    setStatus(_stage_status::ManDoorPlate, false);
    setStatus(_stage_status::WomanDoorPlate, false);
    forEachCustomer([gender](CustomerBase& customer) { customerCancelGoToPool(customer, gender); });
}

} // namespace Model
