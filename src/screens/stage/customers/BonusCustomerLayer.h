// The cast of a bonus round, which no screen opens: trouble-makers from the four corners, and the bather whose pool
// they are after.
#pragma once

#include "engine/armature/Armature.h"
#include "screens/stage/customers/CustomerLayer.h"
#include "ui/touch/Touchable.h"

namespace UI {

// It has no physics. Any customer but a bonus trouble-maker is an assertion failure.
class BonusCustomerLayer : public CustomerLayer {
public:
    static BonusCustomerLayer* create() { return engine::make<BonusCustomerLayer>(); }

    BonusCustomerLayer() : CustomerLayer(nullptr) {}

    void setPooPosition(engine::Point position) { m_poolPosition = position; }

    // Doors 0 to 3: top left, bottom right, bottom left, top right.
    engine::Point getDoorPosition(_customer_door door) const override;

private:
    BaseCustomerSprite* createCustomerSprite(Model::CustomerBase& customer) override;

    engine::Point m_poolPosition;
};

// She turns shy for a moment when tapped.
class BonusPoolCustomer : public TouchableNode<engine::Armature, ArmatureTouchAble> {
public:
    enum class Kind { Angel = 0, Fox = 1, Rabbit = 2 };

    // Null unless "armature/GameScene/beauties" is loaded.
    static BonusPoolCustomer* create(Kind kind);

    bool isShy() const { return m_shy; }

private:
    bool onClicked() override;
    bool onLongPress() override;
    void animationEvent(engine::MovementEvent event, const std::string& movement);

    bool m_shy = false;
};

} // namespace UI
