// A customer who has come to bathe, and whose mood sours for as long as it is left walking about.
#pragma once

#include "data/GameTypes.h"
#include "rules/Affectable.h"
#include "rules/customers/CustomerBase.h"
#include "rules/customers/Timeline.h"

namespace Model {

class NormalCustomer : public CustomerBase {
public:
    Korvlib::Event<_normal_customer_mood> moodChangedEvent;
    Korvlib::Event<_game_gender> goToPoolEvent; // a door plate sends it to its pool
    Korvlib::Event<bool> cancelGoToPoolEvent;
    Korvlib::Event<bool> explodeEvent;

    // The stage raises at most one of these for a drop into the right pool.
    Korvlib::Event<_game_gender> servedEvent;
    Korvlib::Event<_game_gender> servedDoubleEvent;
    Korvlib::Event<Data::PoolItemEventData> poolItemEvent;

    NormalCustomer(_customer_type type, MoodTimeline timeline);

    _normal_customer_mood getMood() const { return m_mood; }

    // The mood starts afresh: the age goes to where the timeline begins it.
    void setMood(_normal_customer_mood mood);

    // Milliseconds by which every change of mood comes later.
    void setNormalMoodAddition(const Affectable<int>* addition) { m_normalMoodAddition = addition; }
    int getNormalMoodAddition() const { return valueOrZero(m_normalMoodAddition); }

    void raiseGoToPool(_game_gender pool) { goToPoolEvent.fire(pool); }
    void raiseCancelGoToPool() { cancelGoToPoolEvent.fire(true); }

    // Slots for the view.
    void NormalCustomerStatusChanged(_normal_customer_status status);
    void AnimationDroppedOnGroundDone(bool) { setActive(true); }
    void AnimationExplodeDone(bool) { deadEvent.fire(this); }

private:
    void checkStatus(std::int32_t age) override;
    bool canUpdate() const override;

    MoodTimeline m_timeline;
    _normal_customer_mood m_mood;
    _normal_customer_status m_status = _normal_customer_status::None;
    const Affectable<int>* m_normalMoodAddition = nullptr;
};

class RichCustomer : public NormalCustomer {
public:
    using NormalCustomer::NormalCustomer;
};

} // namespace Model
