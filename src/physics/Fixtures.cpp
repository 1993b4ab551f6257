/*
 * Links Box2D fixtures to the ids of shape files by keeping the id in the fixture's user data, and
 * reads fixtures back in creation order with their world positions.
 */
#include "physics/Fixtures.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cstdint>

namespace Utils {

void setFixtureId(b2FixtureDef& definition, FixtureId id) {
    definition.userData.pointer = static_cast<std::uintptr_t>(id);
}

// Narrowing to int restores negative ids: None is stored as the largest pointer value and comes
// back as -1.
FixtureId fixtureId(b2Fixture& fixture) {
    return static_cast<FixtureId>(static_cast<int>(fixture.GetUserData().pointer));
}

std::vector<b2Fixture*> fixturesOf(b2Body& body) {
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixtures.push_back(fixture);
    // Box2D puts a new fixture at the head of the body's list, so the walk meets the last one
    // first.
    std::ranges::reverse(fixtures);
    return fixtures;
}

// Shape coordinates are relative to the body. Adding only its position holds while the body's
// angle is zero.
b2Vec2 fixtureCenter(const b2Fixture& fixture) {
    const b2Vec2 origin = fixture.GetBody()->GetPosition();
    switch (fixture.GetType()) {
    case b2Shape::e_circle: return origin + static_cast<const b2CircleShape*>(fixture.GetShape())->m_p;
    case b2Shape::e_polygon: return origin + static_cast<const b2PolygonShape*>(fixture.GetShape())->m_centroid;
    default: return origin;
    }
}

} // namespace Utils
