// The units of the physics world, and the ids by which shape files mark fixtures.
#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_fixture.h>

#include <vector>

namespace Utils {

inline constexpr float kPointsPerMetre = 32;

inline b2Vec2 convertPointToB2Vec2(engine::Point point) {
    return {point.x / kPointsPerMetre, point.y / kPointsPerMetre};
}

inline engine::Point convertB2VecToB2CCPoint(b2Vec2 vector) {
    return {vector.x * kPointsPerMetre, vector.y * kPointsPerMetre};
}

// In a pool, every id above PoolCenter is a seat.
enum class FixtureId { None = -1, CustomerCenter = 1, PoolCenter = 2, KeepOut = 8 };

void setFixtureId(b2FixtureDef& definition, FixtureId id);
FixtureId fixtureId(b2Fixture& fixture);

// In the order they were made, which is that of the shape file.
std::vector<b2Fixture*> fixturesOf(b2Body& body);

// In the world: a circle's centre or a polygon's centroid.
b2Vec2 fixtureCenter(const b2Fixture& fixture);

} // namespace Utils
