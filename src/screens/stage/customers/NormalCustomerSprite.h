// A customer who has come to bathe, and whom the player drags. The model tells it its mood; its status is its own, and
// it reports each change. It removes itself when it has reached a pool, exploded or flown off as a duck.
#pragma once

#include "screens/stage/customers/BaseCustomerSprite.h"

namespace UI {

class NormalCustomerSprite : public BaseCustomerSprite {
public:
    using Status = _normal_customer_status;
    using Mood = _normal_customer_mood;

    Korvlib::Event<Status> statusEvent;
    Korvlib::Event<bool> fallDoneEvent;
    Korvlib::Event<bool> explodeDoneEvent;
    Korvlib::Event<_game_gender> aboveEvent; // it is being held over that pool
    Korvlib::Event<_game_gender> leaveEvent; // each aboveEvent has one

    // A null delegate is an assertion failure.
    bool init(Utils::ICustomerDelegate* delegate) override;

    void setStatus(Status status);
    Status getStatus() const { return m_status; }
    void setMood(Mood mood);
    Mood getMood() const { return m_mood; }

    // Whether it can be picked up.
    bool canTouch() const { return m_status == Status::Walk || m_status == Status::Fall; }

    // A customer that is being held is dropped where it is.
    void cancleTouch() override;

    void onEnter() override;
    void onExit() override;

protected:
    using BaseCustomerSprite::BaseCustomerSprite;

private:
    bool canRequestVelocity() const override { return m_status == Status::Walk && m_mood != Mood::Frozen; }
    bool canSprintToPool() const override { return canRequestVelocity() && m_mood != Mood::Duck; }
    void animationEvent(engine::Armature& armature, const std::string& movement) override;

    void onMoodChanged(Mood old);
    void onStatusChanged(Status old);
    void doAnimationWithStatus(Status old);
    void doWalking(Status old);
    void doDiving();
    void doErrorPool();
    void doExplode();
    void onEntranceEnd(engine::Armature& fog);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void follow(const engine::Touch& touch);
    void drop();
    _game_gender poolBelow() const;
    void hoverOver(_game_gender pool);

    Status m_status = Status::None;
    Mood m_mood = Mood::None;
    _game_gender m_hoveredPool = _game_gender::None;
    engine::Point m_grabOffset;
};

class ManCustomerSprite : public NormalCustomerSprite {
public:
    static ManCustomerSprite* create(Utils::ICustomerDelegate* delegate);

    ManCustomerSprite() : NormalCustomerSprite(_rich_customer_type::NormalMan, _game_gender::Man) {}
};

class WomanCustomerSprite : public NormalCustomerSprite {
public:
    static WomanCustomerSprite* create(Utils::ICustomerDelegate* delegate);

    WomanCustomerSprite() : NormalCustomerSprite(_rich_customer_type::NormalWoman, _game_gender::Woman) {}
};

// The rich come in two figures each. Without a kind, one of the two is drawn.
class RichManCustomerSprite : public NormalCustomerSprite {
public:
    static RichManCustomerSprite* create(Utils::ICustomerDelegate* delegate,
                                         std::optional<_rich_customer_type> kind = {});

    explicit RichManCustomerSprite(_rich_customer_type kind) : NormalCustomerSprite(kind, _game_gender::Man) {}
};

class RichWomanCustomerSprite : public NormalCustomerSprite {
public:
    static RichWomanCustomerSprite* create(Utils::ICustomerDelegate* delegate,
                                           std::optional<_rich_customer_type> kind = {});

    explicit RichWomanCustomerSprite(_rich_customer_type kind) : NormalCustomerSprite(kind, _game_gender::Woman) {}
};

} // namespace UI
