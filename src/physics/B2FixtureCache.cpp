#include "physics/B2FixtureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "physics/Fixtures.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <span>
#include <utility>

namespace Utils {

namespace {

using engine::Plist;

struct FixtureDef {
    std::unique_ptr<b2Shape> shape;
    b2FixtureDef fixture;
};

// Box2D aborts on a polygon without area, and silently fills in a concave one.
bool isConvexPolygon(std::span<const b2Vec2> vertices) {
    const float tolerance = b2_linearSlop * b2_linearSlop;
    const std::size_t count = vertices.size();
    if (count < 3 || count > b2_maxPolygonVertices)
        return false;

    bool turnsLeft = false;
    bool turnsRight = false;
    float doubleArea = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const b2Vec2 corner = vertices[(i + 1) % count];
        const b2Vec2 edge = corner - vertices[i];
        if (edge.LengthSquared() < tolerance)
            return false;
        const float turn = b2Cross(edge, vertices[(i + 2) % count] - corner);
        turnsLeft |= turn > tolerance;
        turnsRight |= turn < -tolerance;
        doubleArea += b2Cross(vertices[i], corner);
    }
    return turnsLeft != turnsRight && std::abs(doubleArea) > tolerance;
}

// Reads the fixtures of one body.
class FixtureReader {
public:
    FixtureReader(std::string_view file, std::string_view body, float ratio)
        : m_file(file), m_body(body), m_ratio(ratio) {}

    std::vector<FixtureDef> read(const Plist& fixtures) && {
        for (const Plist& fixture : fixtures.elements()) {
            const std::string& type = fixture["fixture_type"].asString();
            if (type == "CIRCLE") {
                addCircle(fixture);
            } else if (type == "POLYGON") {
                for (const Plist& polygon : fixture["polygons"].elements())
                    addPolygon(fixture, polygon);
            }
        }
        return std::move(m_fixtures);
    }

private:
    b2Vec2 toMetres(const Plist& point) const {
        const engine::Point metres = point.asPoint() / m_ratio;
        return {metres.x, metres.y};
    }

    void addCircle(const Plist& fixture) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = fixture["circle"]["radius"].asFloat() / m_ratio;
        circle->m_p = toMetres(fixture["circle"]["position"]);
        if (circle->m_radius > 0)
            add(fixture, std::move(circle));
        else
            engine::log::error("{}: {} has a circle without a radius", m_file, m_body);
    }

    void addPolygon(const Plist& fixture, const Plist& points) {
        std::vector<b2Vec2> vertices;
        for (const Plist& point : points.elements())
            vertices.push_back(toMetres(point));
        if (!isConvexPolygon(vertices)) {
            engine::log::error("{}: {} has a polygon that is not convex with 3 to 8 corners", m_file, m_body);
            return;
        }
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
        add(fixture, std::move(polygon));
    }

    // Box2D takes a density below 0, or a bounce that gains speed, without a word, and the world then flies apart.
    void add(const Plist& values, std::unique_ptr<b2Shape> shape) {
        b2FixtureDef fixture;
        fixture.shape = shape.get();
        fixture.friction = values["friction"].asFloat(fixture.friction);
        fixture.density = values["density"].asFloat();
        fixture.restitution = values["restitution"].asFloat();
        if (!(fixture.friction >= 0 && std::isfinite(fixture.friction) && fixture.density >= 0 &&
              std::isfinite(fixture.density) && fixture.restitution >= 0 && fixture.restitution <= 1)) {
            engine::log::error("{}: {} has a fixture with friction {}, density {} and restitution {}; it is left out",
                               m_file, m_body, fixture.friction, fixture.density, fixture.restitution);
            return;
        }
        const Plist& sensor = values["isSensor"]; // a number or a flag
        fixture.isSensor = sensor.asFloat(sensor.asBool() ? 1 : 0) != 0;
        b2Filter& filter = fixture.filter;
        filter.categoryBits = static_cast<uint16>(values["filter_categoryBits"].asInt(filter.categoryBits));
        filter.maskBits = static_cast<uint16>(values["filter_maskBits"].asInt(filter.maskBits));
        filter.groupIndex = static_cast<int16>(values["filter_groupIndex"].asInt());
        setFixtureId(fixture, static_cast<FixtureId>(values["id"].asInt(static_cast<int>(FixtureId::None))));
        m_fixtures.push_back({std::move(shape), fixture});
    }

    std::string_view m_file;
    std::string_view m_body;
    float m_ratio;
    std::vector<FixtureDef> m_fixtures;
};

} // namespace

struct B2FixtureCache::BodyDef {
    engine::Point anchorPoint;
    std::vector<FixtureDef> fixtures;
};

B2FixtureCache& B2FixtureCache::sharedB2FixtureCache() {
    return engine::singleton<B2FixtureCache>();
}

B2FixtureCache::B2FixtureCache() = default;
B2FixtureCache::~B2FixtureCache() = default;

bool B2FixtureCache::addShapesWithFile(std::string_view path) {
    if (keyExists(path))
        return true;
    const Plist file = Plist::load(path);
    if (!file)
        return false;
    const float ratio = file["metadata"]["ptm_ratio"].asFloat();
    if (ratio <= 0) {
        engine::log::error("{} has no ptm_ratio", path);
        return false;
    }

    std::vector<std::string>& names = m_files[std::string(path)];
    for (const auto& [name, body] : file["bodies"].members()) {
        auto definition = std::make_unique<BodyDef>();
        definition->anchorPoint = body["anchorpoint"].asPoint();
        definition->fixtures = FixtureReader(path, name, ratio).read(body["fixtures"]);
        m_bodies[name] = std::move(definition);
        names.push_back(name);
    }
    return true;
}

void B2FixtureCache::clearShapesWithFile(std::string_view path) {
    const auto file = m_files.find(path);
    if (file == m_files.end())
        return;
    for (const std::string& name : file->second)
        clearBodyFixtures(name);
    m_files.erase(file);
}

void B2FixtureCache::addFixturesToBody(b2Body& body, std::string_view name) const {
    if (const auto definition = m_bodies.find(name); definition != m_bodies.end()) {
        for (const FixtureDef& part : definition->second->fixtures)
            body.CreateFixture(&part.fixture);
    }
}

engine::Point B2FixtureCache::anchorPointForShape(std::string_view name) const {
    const auto definition = m_bodies.find(name);
    return definition == m_bodies.end() ? engine::Point{} : definition->second->anchorPoint;
}

void B2FixtureCache::clearBodyFixtures(const std::string& name) {
    m_bodies.erase(name);
}

void B2FixtureCache::reset() {
    m_files.clear();
    m_bodies.clear();
}

} // namespace Utils
