// A trouble-maker, who comes in through foul fog, walks, warns, and rushes at a pool as its model says, unless a tap
// throws it out first. Being thrown out is final, and so is being a duck.
#pragma once

#include "screens/stage/customers/BaseCustomerSprite.h"

namespace UI {

class TroubleCustomerSprite : public BaseCustomerSprite {
public:
    using Status = _trouble_customer_status;

    Korvlib::Event<bool> clickedEvent; // once at most

    static TroubleCustomerSprite* create(Utils::ICustomerDelegate* delegate);

    // One of the four figures, by chance.
    TroubleCustomerSprite();
    bool init(Utils::ICustomerDelegate* delegate) override;

    void setStatus(Status status);
    Status getStatus() const { return m_status; }

    bool canTouch() const { return m_status != Status::ThrownOut && m_status != Status::Duck; }

protected:
    virtual void doEntrance();
    virtual void doSprint();
    virtual void doKickout();

    void enterThroughFog();
    void animationEvent(engine::Armature& armature, const std::string& movement) override;

private:
    bool canRequestVelocity() const override;
    bool canSprintToPool() const override { return canRequestVelocity() && m_status != Status::Duck; }
    bool onClicked() override;

    void doAnimationWithStatus(Status old);
    void onEntranceAnimationEnd(engine::Armature& fog);

    Status m_status = Status::None;
};

// The trouble-maker of a bonus round. It may leave the screen, and always rushes at the round's one pool.
class BonusTroubleCustomerSprite : public TroubleCustomerSprite {
public:
    static BonusTroubleCustomerSprite* create(Utils::ICustomerDelegate* delegate);

    void setBonusPoolPosition(engine::Point position) { m_bonusPoolPosition = position; }

private:
    void doEntrance() override { enterThroughFog(); }
    void doSprint() override;
    void doKickout() override;

    engine::Point getPoolCenterPosition(_game_gender pool) const override;
    DIRECTION checkPosition(engine::Point&) const override { return DIRECTION::None; }
    void animationEvent(engine::Armature& armature, const std::string& movement) override;

    engine::Point m_bonusPoolPosition;
};

} // namespace UI
