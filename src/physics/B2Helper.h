// The physics of one stage, in screen points. The stage layer holds it, steps it once a frame, and hands it to its
// sprites as the three delegates.
#pragma once

#include "physics/Delegates.h"

#include <map>
#include <memory>

namespace engine {
struct DrawContext;
}

namespace Utils {

class B2Manager;

class B2Helper final : public ICustomerDelegate, public IPoolDelegate, public IUtilsDelegate {
public:
    static B2Helper* create() { return engine::make<B2Helper>(); }

    B2Helper();
    ~B2Helper() override;

    void update(float seconds);

    // Draws nothing unless the debug view has been enabled, which the game never does.
    void enableDebugView(bool enabled);
    void drawDebugData(const engine::DrawContext& context);

    // (0, 0) for a body whose shape marks no centre.
    static engine::Point getCustomerSpriteCenter(b2Body* body);

    b2Body* createBody(const BodyParams& params) override;
    void destoryBody(b2Body* body) override;

    b2Body* createCustomerBody(const BodyParams& params) override { return createBody(params); }
    void destoryCustomerBody(b2Body* body) override { destoryBody(body); }
    void avtiveBody(b2Body* body, bool active) override;
    void onTouchBegan(b2Body* body, engine::Point) override { avtiveBody(body, false); }
    void onTouchMoved(b2Body* body, engine::Point point) override { updateBodyPosition(body, point); }
    void onTouchEnded(b2Body* body, engine::Point) override { avtiveBody(body, true); }
    void startGotoPool(b2Body* body, _game_gender) override { avtiveBody(body, false); }
    void stopGotoPool(b2Body* body, _game_gender) override { avtiveBody(body, true); }
    void applyRandomForce(b2Body* body, bool stop) override;
    void applyPathVelocity(b2Body* body, _customer_path path, _customer_door door) override;
    void updateBodyPosition(b2Body* body, engine::Point point) override;
    void hittingWall(b2Body* body, DIRECTION wall) override;
    _game_gender getBodyInScopeOfWhich(const engine::Rect& rect) const override;
    _game_gender getObjectGender(const b2Body* body) const override;

    b2Body* createPoolLayerBody(const BodyParams& params, _game_gender pool) override;
    void destoryPoolLayerBody(b2Body* body, _game_gender pool) override;
    engine::Point getPoolLayerCenter(_game_gender pool) const override;
    std::vector<engine::Point> getPoolLayerSpriteLocation(_game_gender pool) const override;

    // Null when there is no such pool.
    b2Body* getPoolLayerBody(_game_gender pool) const;

private:
    std::unique_ptr<B2Manager> m_manager;
    std::map<_game_gender, b2Body*> m_pools;
};

} // namespace Utils
