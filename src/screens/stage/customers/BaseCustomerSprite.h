// Anyone who walks about a stage: a figure standing on the node's position, and the physics body that moves it. It
// stays on the screen, is drawn in front of those farther up, and can be frozen or sent gliding into a pool. Its
// touches come through the customer layer. Without a delegate it has no body.
#pragma once

#include "engine/armature/Armature.h"
#include "physics/Delegates.h"
#include "screens/stage/customers/SprintData.h"
#include "ui/touch/Touchable.h"

#include <optional>
#include <set>
#include <string_view>

namespace UI {

class BaseCustomerSprite : public engine::Node,
                           public Korvlib::EventTarget,
                           public NodeTouchAble,
                           public Utils::ITurnable {
public:
    // Of the stage's common resources: the ice of a frozen customer.
    static constexpr std::string_view kFrozenPicture{"img/GameScene/customer_freeze.png"};

    Korvlib::Event<bool> entranceDoneEvent;
    Korvlib::Event<_game_gender> wrongPoolEvent;
    Korvlib::Event<_game_gender> rightPoolEvent;
    Korvlib::Event<BaseCustomerSprite*> inPoolEvent; // follows rightPoolEvent
    Korvlib::Event<bool> removedEvent;               // it has left of its own accord

    ~BaseCustomerSprite() override;

    // False when its kind has no figure.
    virtual bool init(Utils::ICustomerDelegate* delegate);

    _rich_customer_type getSpecificType() const { return m_kind; }
    _game_gender getGender() const { return m_gender; }
    engine::Armature* getArmature() const { return m_armature; }

    // Without a route, it sets off any way.
    void setRoute(_customer_door door, _customer_path path) { m_route = {door, path}; }

    void setPosition(engine::Point position) override;
    void setEntrancePosition(engine::Point position);
    void setDirection(DIRECTION direction) override;

    // These tell whether the figure has such a movement.
    bool safePlayMovement(std::string_view name);
    bool safePlayMovement(int index);

    void hiddenCustomer() { m_armature->setVisible(false); }
    void showCustomer() { m_armature->setVisible(!m_vanished); }

    // With and without its shadow.
    void moveToPool();
    void moveFromPool();

    void startGotoPool(_game_gender pool);
    void stopGotoPool();
    void updateByParent();

    void onPoolIceBoundStart(_game_gender pool) { m_closedPools.insert(pool); }
    void onPoolIceBoundEnd(_game_gender pool) { m_closedPools.erase(pool); }
    bool checkPoolCanDiving(_game_gender pool) const { return !m_closedPools.contains(pool); }

    // The finger that is on it.
    void setTouchObj(engine::Touch* touch) { m_touch = touch; }
    engine::Touch* getTouch() const { return m_touch; }

    // For a finger whose end will never be told.
    virtual void cancleTouch() { resetGesture(); }

    void onRemoveByModel();
    void removeFromParentAndCleanup(bool cleanup) override;

protected:
    static constexpr std::string_view kDuck = "duck";
    static constexpr engine::Point kPuffAnchor{0.5f, 0.2f}; // of what takes the figure's place

    struct Route {
        _customer_door door;
        _customer_path path;
    };

    BaseCustomerSprite(_rich_customer_type kind, _game_gender gender) : m_kind(kind), m_gender(gender) {}

    virtual std::string getShapeName() const;
    virtual bool canRequestVelocity() const = 0;
    virtual bool canSprintToPool() const = 0;
    virtual engine::Point getPoolCenterPosition(_game_gender pool) const;

    // Moves the point to where the whole figure is on the screen, and gives the edge that was in the way.
    virtual DIRECTION checkPosition(engine::Point& position) const;

    // A movement of the figure, or of an effect, has come to its end.
    virtual void animationEvent(engine::Armature& armature, const std::string& movement) = 0;

    // An armature at the customer's feet that plays the movement of its own name. Null when it is missing.
    engine::Armature* playEffect(std::string_view name, engine::Point anchor, int zOrder = 0);

    // Hides the figure until the fog parts, at its one frame event.
    void enterThrough(std::string_view fog);

    // Hides the figure for good, since an effect is taking its place.
    void vanish();

    void doFreeze();
    void doThaw();
    void doDuck();

    // Tells of the arrival, and leaves.
    void onGotoPoolAnimationEnd(_game_gender pool);
    bool isSprinting() const { return m_sprint.isActive(); }

    void walkAnyWay();
    void walkFromDoor();
    void deactivateBody();

    Utils::ICustomerDelegate* getDelegate() const { return m_delegate; }
    b2Body* getB2Body() const { return m_body; }

private:
    engine::Node* getTouchNode() override { return this; }
    void registTouchDelegate() override {}

    void listenTo(engine::Armature& armature);
    void createB2Body();
    void destroyBody();
    void moveBodyTo(engine::Point position);

    _rich_customer_type m_kind;
    _game_gender m_gender;
    std::optional<Route> m_route;
    engine::Ref<Utils::ICustomerDelegate> m_delegate;
    engine::Armature* m_armature = nullptr;
    b2Body* m_body = nullptr;
    bool m_removedByModel = false;
    bool m_vanished = false;
    std::set<_game_gender> m_closedPools;
    SprintData m_sprint;
    engine::Ref<engine::Touch> m_touch;
};

// Of whatever stands on the floor at that height: the lower, the farther in front.
int floorZOrder(float y);

} // namespace UI
