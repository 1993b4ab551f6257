// The floor of a stage. It gives each customer of the model a sprite, wires the two together, and passes on what the
// pools must show. It alone takes touches for the customers: each finger goes to the frontmost one that accepts it,
// and stays with that one, unless the stage has said that the touch belongs to something else first.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "physics/Delegates.h"
#include "screens/stage/layers/Pauseable.h"
#include "ui/animation/BaseSceneAnimation.h"

#include <functional>
#include <optional>
#include <vector>

namespace Model {
class CustomerBase;
class NormalCustomer;
class TroubleCustomer;
} // namespace Model

namespace UI {

class BaseCustomerSprite;
class NormalCustomerSprite;
class TroubleCustomerSprite;

inline constexpr int kCustomerTag = 4369;

class CustomerLayer : public engine::Layer, public Pauseable, public AnimationAddable, public Korvlib::EventTarget {
public:
    // Each of these names a pool.
    Korvlib::Event<_game_gender> customerAboveEvent;
    Korvlib::Event<_game_gender> customerLeaveEvent;
    Korvlib::Event<_game_gender> normalSprayEvent;
    Korvlib::Event<Data::PoolItemEventData> itemSprayEvent;
    Korvlib::Event<_game_gender> doubleSprayEvent;
    Korvlib::Event<_game_gender> errorSprayEvent;

    // A new bather.
    Korvlib::Event<_rich_customer_type> manPoolCustomerEvent;
    Korvlib::Event<_rich_customer_type> womanPoolCustomerEvent;

    static CustomerLayer* create(Utils::ICustomerDelegate* delegate) { return engine::make<CustomerLayer>(delegate); }

    explicit CustomerLayer(Utils::ICustomerDelegate* delegate);

    virtual engine::Point getDoorPosition(_customer_door door) const;

    // Null for a type that has no sprite.
    BaseCustomerSprite* addCustomer(Model::CustomerBase* customer, _customer_door door);

    // A bather who has fled a pool: in a panic, out of reach, and unknown to the model. Null for any other kind.
    NormalCustomerSprite* addScaredCustomer(_rich_customer_type kind);

    // The model is not told.
    void removeAllCustomer();

    // From the frontmost to the hindmost.
    std::vector<engine::Ref<BaseCustomerSprite>> getCustomers() const;

    // Advances the glides; once a frame, after the physics.
    void updateByParent();

    // A pause drops whoever is being held.
    void gamePause() override;
    void gameResume() override;

    BaseSceneAnimation* addScenceAnimation(const Utils::AnimationAttr& attr) override;

    // A touch that lands on something beneath the customers which must have it first, such as ice to be knocked, is
    // left to that.
    void leaveTouchesTo(std::function<bool(const engine::Touch&)> beneath) { m_beneath = std::move(beneath); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override { onTouchEnded(touch); }

    void onEnter() override;
    void onExit() override;

protected:
    virtual BaseCustomerSprite* createCustomerSprite(Model::CustomerBase& customer);

    void bindTroubleEvent(TroubleCustomerSprite* sprite, Model::TroubleCustomer& customer);
    Utils::ICustomerDelegate* getDelegate() const { return m_delegate; }

private:
    NormalCustomerSprite* createNormalSprite(_customer_type type, std::optional<_rich_customer_type> kind = {}) const;
    TroubleCustomerSprite* createTroubleCustomerAndBindEvent(Model::CustomerBase& customer);
    void bindNormalEvent(NormalCustomerSprite* sprite, Model::NormalCustomer* customer);
    void bindBaseEvent(BaseCustomerSprite& sprite, Model::CustomerBase& customer);
    void onCustomerInPool(BaseCustomerSprite* sprite);

    BaseCustomerSprite* customerUnder(const engine::Touch& touch) const;

    engine::Ref<Utils::ICustomerDelegate> m_delegate;
    std::function<bool(const engine::Touch&)> m_beneath;
};

} // namespace UI
