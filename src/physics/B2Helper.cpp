#include "physics/B2Helper.h"

#include "engine/render/Renderer.h"
#include "korvlib/screen/ScreenHelper.h"
#include "physics/B2Manager.h"
#include "physics/Fixtures.h"

#include <cmath>

namespace Utils {

namespace {

using engine::Point;

// The centre of the body's first fixture with that id.
Point markedPoint(b2Body* body, FixtureId id) {
    if (!body)
        return {};
    for (b2Fixture* fixture : fixturesOf(*body)) {
        if (fixtureId(*fixture) == id)
            return convertB2VecToB2CCPoint(fixtureCenter(*fixture));
    }
    return {};
}

} // namespace

B2Helper::B2Helper() : m_manager(std::make_unique<B2Manager>(ScreenHelper::getVisibleRect())) {}

B2Helper::~B2Helper() = default;

void B2Helper::update(float seconds) {
    m_manager->update(seconds);
}

void B2Helper::enableDebugView(bool enabled) {
    m_manager->enableDebugView(enabled);
}

void B2Helper::drawDebugData(const engine::DrawContext& context) {
    m_manager->drawDebugData(context.transform);
}

Point B2Helper::getCustomerSpriteCenter(b2Body* body) {
    return markedPoint(body, FixtureId::CustomerCenter);
}

b2Body* B2Helper::createBody(const BodyParams& params) {
    return m_manager->createBody(params);
}

void B2Helper::destoryBody(b2Body* body) {
    m_manager->addBodyToDestoryList(body);
}

void B2Helper::avtiveBody(b2Body* body, bool active) {
    B2Manager::activeBody(body, active);
}

void B2Helper::applyRandomForce(b2Body* body, bool stop) {
    m_manager->applyRandomVelocity(body, stop);
}

void B2Helper::applyPathVelocity(b2Body* body, _customer_path path, _customer_door door) {
    m_manager->applyPathVelocity(body, path, door);
}

void B2Helper::updateBodyPosition(b2Body* body, Point point) {
    B2Manager::updateBodyPosition(body, convertPointToB2Vec2(point));
}

void B2Helper::hittingWall(b2Body* body, DIRECTION wall) {
    if (!body)
        return;
    b2Vec2 velocity = body->GetLinearVelocity();
    switch (wall) {
    case DIRECTION::None: return;
    case DIRECTION::Left: velocity.x = std::abs(velocity.x); break;
    case DIRECTION::Right: velocity.x = -std::abs(velocity.x); break;
    case DIRECTION::Top: velocity.y = -std::abs(velocity.y); break;
    case DIRECTION::Bottom: velocity.y = std::abs(velocity.y); break;
    }
    m_manager->setVelocity(body, velocity);
}

_game_gender B2Helper::getBodyInScopeOfWhich(const engine::Rect& rect) const {
    const b2AABB box{convertPointToB2Vec2(rect.origin), convertPointToB2Vec2({rect.maxX(), rect.maxY()})};
    for (const b2Fixture* fixture : m_manager->getLocationBodies(box)) {
        for (const auto& [pool, body] : m_pools) {
            if (body == fixture->GetBody())
                return pool;
        }
    }
    return _game_gender::None;
}

_game_gender B2Helper::getObjectGender(const b2Body* body) const {
    if (!body)
        return _game_gender::None;
    const auto distanceTo = [this, body](_game_gender pool) {
        return engine::distance(convertB2VecToB2CCPoint(body->GetPosition()), getPoolLayerCenter(pool));
    };
    return distanceTo(_game_gender::Man) > distanceTo(_game_gender::Woman) ? _game_gender::Man : _game_gender::Woman;
}

b2Body* B2Helper::createPoolLayerBody(const BodyParams& params, _game_gender pool) {
    b2Body* body = createBody(params);
    if (hasPool(pool))
        m_pools[pool] = body;
    return body;
}

void B2Helper::destoryPoolLayerBody(b2Body* body, _game_gender pool) {
    m_pools.erase(pool);
    destoryBody(body);
}

b2Body* B2Helper::getPoolLayerBody(_game_gender pool) const {
    const auto entry = m_pools.find(pool);
    return entry == m_pools.end() ? nullptr : entry->second;
}

Point B2Helper::getPoolLayerCenter(_game_gender pool) const {
    return markedPoint(getPoolLayerBody(pool), FixtureId::PoolCenter);
}

std::vector<Point> B2Helper::getPoolLayerSpriteLocation(_game_gender pool) const {
    std::vector<Point> seats;
    if (b2Body* body = getPoolLayerBody(pool)) {
        for (b2Fixture* fixture : fixturesOf(*body)) {
            if (fixtureId(*fixture) > FixtureId::PoolCenter)
                seats.push_back(convertB2VecToB2CCPoint(fixtureCenter(*fixture)));
        }
    }
    return seats;
}

} // namespace Utils
