#include "physics/B2Manager.h"

#include "engine/scene/Node.h"
#include "korvlib/random/Random.h"
#include "physics/B2Debuger.h"
#include "physics/B2FixtureCache.h"
#include "physics/Fixtures.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Utils {

namespace {

constexpr int kSolverIterations = 60;
constexpr float kSideWallMargin = 5; // points

constexpr float kWalkingSpeed = 4;

// Outside these, a customer that comes off a collision is sent off afresh.
constexpr float kLeastSidewaysSpeed = 2;
constexpr float kMostSummedSpeed = 8;

// Degrees from the x axis, for the bottom door.
constexpr float kLeftPathAngle = 126;
constexpr float kRightPathAngle = 54;
constexpr float kStraightPathAngle = 90;
constexpr float kPathSpread = 9;

float pathAngle(_customer_path path) {
    switch (path) {
    case _customer_path::Left: return kLeftPathAngle;
    case _customer_path::Right: return kRightPathAngle;
    default: return kStraightPathAngle;
    }
}

b2Vec2 randomVelocity(float speed) {
    const float angle = 2 * std::numbers::pi_v<float> * Korvlib::Random::getFraction();
    return {speed * std::sin(angle), speed * std::cos(angle)};
}

DIRECTION getBodyDirection(b2Vec2 velocity) {
    return velocity.x > 0 ? DIRECTION::Right : DIRECTION::Left;
}

bool isDynamic(const b2Body& body) {
    return body.GetType() == b2_dynamicBody;
}

struct QueryAABBCallback : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        return true;
    }

    std::vector<b2Fixture*> fixtures;
};

} // namespace

B2Manager::B2Manager(const engine::Rect& screen) : m_center(convertPointToB2Vec2(screen.center())) {
    m_world.SetContactListener(this);
    createEndgeBody(screen);
}

B2Manager::~B2Manager() = default;

void B2Manager::createEndgeBody(const engine::Rect& screen) {
    const b2Vec2 bottomLeft = convertPointToB2Vec2({screen.minX() - kSideWallMargin, screen.minY()});
    const b2Vec2 topRight = convertPointToB2Vec2({screen.maxX() + kSideWallMargin, screen.maxY()});
    const b2Vec2 bottomRight(topRight.x, bottomLeft.y);
    const b2Vec2 topLeft(bottomLeft.x, topRight.y);

    const b2BodyDef definition;
    b2Body* walls = m_world.CreateBody(&definition);
    const auto addWall = [walls](b2Vec2 from, b2Vec2 to) {
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        walls->CreateFixture(&edge, 0);
    };
    addWall(bottomLeft, bottomRight);
    addWall(topLeft, topRight);
    addWall(topLeft, bottomLeft);
    addWall(topRight, bottomRight);
}

void B2Manager::update(float seconds) {
    doDeadBodyEvent();
    m_world.Step(seconds, kSolverIterations, kSolverIterations);

    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
        if (const BodyUserData* data = userDataOf(body); data && isDynamic(*body) && body->IsEnabled())
            data->node->setPosition(convertB2VecToB2CCPoint(body->GetPosition()));
    }
    for (const auto& [body, position] : std::exchange(m_pendingPositions, {}))
        updateBodyPosition(body, position);
}

b2Body* B2Manager::createBody(const BodyParams& params) {
    b2BodyDef definition;
    definition.type = params.isStatic ? b2_staticBody : b2_dynamicBody;
    definition.fixedRotation = !params.isStatic;
    definition.allowSleep = false;
    definition.position = convertPointToB2Vec2(params.position);

    b2Body* body = m_world.CreateBody(&definition);
    if (params.node)
        m_userData[body] = {params.spriteType, params.node};
    B2FixtureCache::sharedB2FixtureCache().addFixturesToBody(*body, params.shapeName);
    return body;
}

const B2Manager::BodyUserData* B2Manager::userDataOf(const b2Body* body) const {
    const auto data = m_userData.find(body);
    return data == m_userData.end() ? nullptr : &data->second;
}

void B2Manager::addBodyToDestoryList(b2Body* body) {
    if (!body || std::ranges::count(m_destroyList, body) > 0)
        return;
    m_userData.erase(body);
    m_destroyList.push_back(body);
}

void B2Manager::doDeadBodyEvent() {
    for (b2Body* body : std::exchange(m_destroyList, {}))
        m_world.DestroyBody(body);
}

void B2Manager::clearAllBodys() {
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext())
        addBodyToDestoryList(body);
    doDeadBodyEvent();
}

void B2Manager::clearDynamicBodys() {
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
        if (isDynamic(*body))
            addBodyToDestoryList(body);
    }
    doDeadBodyEvent();
}

void B2Manager::activeBody(b2Body* body, bool active) {
    if (body)
        body->SetEnabled(active);
}

void B2Manager::updateBodyPosition(b2Body* body, b2Vec2 position) {
    if (body)
        body->SetTransform(position, 0);
}

void B2Manager::setVelocity(b2Body* body, b2Vec2 velocity) {
    if (!body)
        return;
    body->SetAwake(true);
    body->SetLinearVelocity(velocity);
    doBodyDirectionEvent(*body);
}

void B2Manager::applyPathVelocity(b2Body* body, _customer_path path, _customer_door door) {
    if (!body)
        return;
    activeBody(body, true);
    const float degrees = pathAngle(path) + (2 * Korvlib::Random::getFraction() - 1) * kPathSpread;
    const float angle = engine::toRadians(door == _customer_door::Top ? -degrees : degrees);
    setVelocity(body, {kWalkingSpeed * std::cos(angle), kWalkingSpeed * std::sin(angle)});
}

void B2Manager::applyRandomVelocity(b2Body* body, bool stop) {
    if (!body)
        return;
    activeBody(body, true);
    setVelocity(body, randomVelocity(stop ? 0 : kWalkingSpeed));
}

void B2Manager::checkDynamicBodyVelocity(b2Body& body) {
    const b2Vec2 speed = b2Abs(body.GetLinearVelocity());
    if (speed.x < kLeastSidewaysSpeed || speed.x + speed.y > kMostSummedSpeed)
        setVelocity(&body, randomVelocity(kWalkingSpeed));
}

void B2Manager::doBodyDirectionEvent(const b2Body& body) const {
    const BodyUserData* data = userDataOf(&body);
    if (!data || data->spriteType != _sprite_type::Customer || !body.IsEnabled() || !body.IsAwake())
        return;
    if (auto* sprite = dynamic_cast<ITurnable*>(data->node))
        sprite->setDirection(getBodyDirection(body.GetLinearVelocity()));
}

std::vector<b2Fixture*> B2Manager::getLocationBodies(const b2AABB& box) const {
    QueryAABBCallback query;
    m_world.QueryAABB(&query, box);
    return std::move(query.fixtures);
}

b2Vec2 B2Manager::getFlickPosition(const b2AABB& area, b2Vec2 position, bool areaIsOnTheLeft) {
    const float toTop = std::abs(position.y - area.upperBound.y);
    const float toBottom = std::abs(position.y - area.lowerBound.y);
    const float innerSide = areaIsOnTheLeft ? area.upperBound.x : area.lowerBound.x;

    if (std::abs(position.x - innerSide) < std::min(toTop, toBottom))
        return {innerSide, position.y};
    if (toTop < toBottom)
        return {position.x, area.upperBound.y};
    return {areaIsOnTheLeft ? std::max(position.x, area.GetCenter().x) : position.x, area.lowerBound.y};
}

void B2Manager::BeginContact(b2Contact* contact) {
    b2Fixture* keepOut = contact->GetFixtureB();
    b2Fixture* other = contact->GetFixtureA();
    if (fixtureId(*keepOut) != FixtureId::KeepOut)
        std::swap(keepOut, other);
    b2Body* intruder = other->GetBody();
    if (fixtureId(*keepOut) != FixtureId::KeepOut || !keepOut->TestPoint(intruder->GetPosition()))
        return;

    const b2Body& scenery = *keepOut->GetBody();
    b2AABB area;
    keepOut->GetShape()->ComputeAABB(&area, scenery.GetTransform(), 0);
    const bool onTheLeft = scenery.GetPosition().x < m_center.x;
    m_pendingPositions[intruder] = getFlickPosition(area, intruder->GetPosition(), onTheLeft);
}

// Also called outside the step, when a body is deactivated or destroyed.
void B2Manager::EndContact(b2Contact* contact) {
    m_pendingPositions.clear();
    for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
        if (isDynamic(*body)) {
            checkDynamicBodyVelocity(*body);
            doBodyDirectionEvent(*body);
            return;
        }
    }
}

void B2Manager::enableDebugView(bool enabled) {
    m_debugDrawer = enabled ? std::make_unique<B2Debuger>(kPointsPerMetre) : nullptr;
    if (m_debugDrawer)
        m_debugDrawer->SetFlags(b2Draw::e_shapeBit);
    m_world.SetDebugDraw(m_debugDrawer.get());
}

void B2Manager::drawDebugData(const engine::Transform& transform) {
    if (!m_debugDrawer)
        return;
    m_debugDrawer->setTransform(transform);
    m_world.DebugDraw();
}

} // namespace Utils
