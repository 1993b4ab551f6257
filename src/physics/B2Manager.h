// The Box2D world of one stage, in metres: no gravity, walls round the screen, and customers that keep walking, stay
// out of keep-out areas and face the way they go. B2Helper owns it. A null body is passed over.
#pragma once

#include "data/CustomerTypes.h"
#include "physics/BodyParams.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <map>
#include <memory>
#include <vector>

class B2Debuger;

namespace Utils {

class B2Manager : private b2ContactListener {
public:
    // `screen` is in points.
    explicit B2Manager(const engine::Rect& screen);
    ~B2Manager() override;

    // Destroys the queued bodies, steps the world, moves the nodes after their bodies, and clears the keep-out areas.
    void update(float seconds);

    b2Body* createBody(const BodyParams& params);

    // No body may leave the world during a step, so this only queues it, and parts it from its node.
    void addBodyToDestoryList(b2Body* body);
    void doDeadBodyEvent();
    void clearAllBodys();
    void clearDynamicBodys();

    static void activeBody(b2Body* body, bool active);
    static void updateBodyPosition(b2Body* body, b2Vec2 position);

    void setVelocity(b2Body* body, b2Vec2 velocity);
    void applyPathVelocity(b2Body* body, _customer_path path, _customer_door door);
    void applyRandomVelocity(b2Body* body, bool stop);

    // The fixtures whose bounds overlap the box.
    std::vector<b2Fixture*> getLocationBodies(const b2AABB& box) const;

    // Where something at `position`, inside a keep-out area, is put out. Sideways, that is towards the screen's centre.
    static b2Vec2 getFlickPosition(const b2AABB& area, b2Vec2 position, bool areaIsOnTheLeft);

    void enableDebugView(bool enabled);
    void drawDebugData(const engine::Transform& transform);

private:
    struct BodyUserData {
        _sprite_type spriteType;
        engine::Node* node;
    };

    void createEndgeBody(const engine::Rect& screen);
    const BodyUserData* userDataOf(const b2Body* body) const;

    void checkDynamicBodyVelocity(b2Body& body);
    void doBodyDirectionEvent(const b2Body& body) const;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    b2World m_world{{0, 0}};
    std::unique_ptr<B2Debuger> m_debugDrawer;
    b2Vec2 m_center;

    std::map<const b2Body*, BodyUserData> m_userData;
    std::vector<b2Body*> m_destroyList;
    std::map<b2Body*, b2Vec2> m_pendingPositions;
};

} // namespace Utils
