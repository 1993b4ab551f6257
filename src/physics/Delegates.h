// The three faces that a stage's physics shows to its sprites. Points are screen points, a body is only a handle, and a
// null body is passed over. A sprite keeps its delegate in an engine::Ref, since the bodies end with it.
#pragma once

#include "data/CustomerTypes.h"
#include "engine/core/Object.h"
#include "physics/BodyParams.h"

#include <vector>

class b2Body;

namespace Utils {

class ICustomerDelegate : public virtual engine::Object {
public:
    virtual b2Body* createCustomerBody(const BodyParams& params) = 0;

    // The body stops driving its node at once, and leaves the world before the next step.
    virtual void destoryCustomerBody(b2Body* body) = 0;

    // An inactive body takes no part in the simulation. So it is while the customer is held, or glides to a pool.
    virtual void avtiveBody(b2Body* body, bool active) = 0;
    virtual void onTouchBegan(b2Body* body, engine::Point point) = 0;
    virtual void onTouchMoved(b2Body* body, engine::Point point) = 0;
    virtual void onTouchEnded(b2Body* body, engine::Point point) = 0;
    virtual void startGotoPool(b2Body* body, _game_gender pool) = 0;
    virtual void stopGotoPool(b2Body* body, _game_gender pool) = 0;

    // Both activate the body and set it walking: any way (or, with `stop`, not at all), or away from its door.
    virtual void applyRandomForce(b2Body* body, bool stop) = 0;
    virtual void applyPathVelocity(b2Body* body, _customer_path path, _customer_door door) = 0;

    virtual void updateBodyPosition(b2Body* body, engine::Point point) = 0;

    // Bounces the body off that edge of the screen, if it is heading into it.
    virtual void hittingWall(b2Body* body, DIRECTION wall) = 0;

    // (0, 0) when there is no such pool.
    virtual engine::Point getPoolLayerCenter(_game_gender pool) const = 0;

    // The pool that the rectangle touches, or None.
    virtual _game_gender getBodyInScopeOfWhich(const engine::Rect& rect) const = 0;

    // The pool that is farther from the body; at equal distances, the women's.
    virtual _game_gender getObjectGender(const b2Body* body) const = 0;
};

class IPoolDelegate : public virtual engine::Object {
public:
    virtual b2Body* createPoolLayerBody(const BodyParams& params, _game_gender pool) = 0;
    virtual void destoryPoolLayerBody(b2Body* body, _game_gender pool) = 0;

    virtual engine::Point getPoolLayerCenter(_game_gender pool) const = 0;

    // The seats, in the order of the shape file.
    virtual std::vector<engine::Point> getPoolLayerSpriteLocation(_game_gender pool) const = 0;
};

class IUtilsDelegate : public virtual engine::Object {
public:
    virtual b2Body* createBody(const BodyParams& params) = 0;
    virtual void destoryBody(b2Body* body) = 0;
};

} // namespace Utils
