#include "physics/B2FixtureCache.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "physics/Fixtures.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

namespace Utils {

namespace {

using engine::Plist;

// In points: far beyond any screen, and small enough that what Box2D computes from it stays finite.
constexpr double kLargestPoints = 100'000;
// Points to a metre: below 1, a shape would be larger in the world than on the screen by more than Box2D is made for.
// The one layout of a shapes file that this reader knows.
constexpr int kShapesFormat = 1;
constexpr double kSmallestRatio = 1;
constexpr double kLargestRatio = 10'000;
constexpr double kLargestFriction = 1'000;
constexpr double kLargestDensity = 1'000'000;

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

    // A fixture with a value that cannot be simulated is left out, and named.
    std::vector<FixtureDef> read(const Plist& fixtures) && {
        std::size_t index = 0;
        for (const Plist& fixture : fixtures.elements()) {
            const std::string where = fmt::format("fixtures[{}]", index++);
            try {
                const std::string& type = fixture["fixture_type"].asString();
                if (type == "CIRCLE") {
                    addCircle(fixture, where);
                } else if (type == "POLYGON") {
                    std::size_t at = 0;
                    for (const Plist& polygon : fixture["polygons"].requiredList(where + ".polygons"))
                        addPolygon(fixture, polygon, fmt::format("{}.polygons[{}]", where, at++));
                } else {
                    throw engine::BadEntry(
                        fmt::format("{}.fixture_type is \"{}\", neither CIRCLE nor POLYGON", where, type));
                }
            } catch (const engine::BadEntry& bad) {
                engine::reportLeftOut(m_file, engine::BadEntry(fmt::format("{}.{}", m_body, bad.what())));
            }
        }
        return std::move(m_fixtures);
    }

private:
    b2Vec2 toMetres(const Plist& point, const std::string& where) const {
        const engine::Point metres = point.checkedPoint(-kLargestPoints, kLargestPoints, where) / m_ratio;
        return {metres.x, metres.y};
    }

    void addCircle(const Plist& fixture, const std::string& where) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius =
            fixture["circle"]["radius"].checkedFloat(0, kLargestPoints, where + ".circle.radius") / m_ratio;
        circle->m_p = toMetres(fixture["circle"]["position"], where + ".circle.position");
        if (circle->m_radius > 0)
            add(fixture, std::move(circle), where);
        else
            engine::log::error("{}: {} has a circle without a radius", m_file, m_body);
    }

    void addPolygon(const Plist& fixture, const Plist& points, const std::string& where) {
        std::vector<b2Vec2> vertices;
        std::size_t index = 0;
        for (const Plist& point : points.elements())
            vertices.push_back(toMetres(point, fmt::format("{}[{}]", where, index++)));
        if (!isConvexPolygon(vertices)) {
            engine::log::error("{}: {} has a polygon that is not convex with 3 to 8 corners", m_file, m_body);
            return;
        }
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
        add(fixture, std::move(polygon), where);
    }

    // Box2D takes a density below 0, or a bounce that gains speed, without a word, and the world then flies apart.
    void add(const Plist& values, std::unique_ptr<b2Shape> shape, const std::string& where) {
        const auto number = [&](std::string_view key, double low, double high, float fallback = 0) {
            return values[key].checkedFloat(low, high, fmt::format("{}.{}", where, key), fallback);
        };
        const auto whole = [&](std::string_view key, std::int64_t low, std::int64_t high, int fallback = 0) {
            return values[key].checkedInt(low, high, fmt::format("{}.{}", where, key), fallback);
        };
        b2FixtureDef fixture;
        fixture.shape = shape.get();
        fixture.friction = number("friction", 0, kLargestFriction, fixture.friction);
        fixture.density = number("density", 0, kLargestDensity);
        fixture.restitution = number("restitution", 0, 1);
        // A flag, or a number 0 or 1 as some editors write one.
        const Plist& sensor = values["isSensor"];
        const std::string sensorAt = fmt::format("{}.isSensor", where);
        fixture.isSensor = sensor.isFlag() ? sensor.checkedBool(sensorAt) : sensor.checkedInt(0, 1, sensorAt) == 1;
        b2Filter& filter = fixture.filter;
        filter.categoryBits = static_cast<uint16>(
            whole("filter_categoryBits", 0, std::numeric_limits<uint16>::max(), filter.categoryBits));
        filter.maskBits =
            static_cast<uint16>(whole("filter_maskBits", 0, std::numeric_limits<uint16>::max(), filter.maskBits));
        filter.groupIndex = static_cast<int16>(
            whole("filter_groupIndex", std::numeric_limits<int16>::min(), std::numeric_limits<int16>::max()));
        setFixtureId(fixture,
                     static_cast<FixtureId>(whole("id", std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max(), static_cast<int>(FixtureId::None))));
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

void B2FixtureCache::addShapesWithFile(std::string_view path) {
    if (keyExists(path))
        return;
    const Plist file = Plist::load(path);
    const float ratio = engine::readChecked(path, [&file] {
        file["metadata"]["format"].checkedInt(kShapesFormat, kShapesFormat, "metadata.format", kShapesFormat);
        return file["metadata"]["ptm_ratio"].checkedFloat(kSmallestRatio, kLargestRatio, "metadata.ptm_ratio");
    });

    std::vector<std::string>& names = m_files[std::string(path)];
    for (const auto& [name, body] : file["bodies"].members()) {
        auto definition = std::make_unique<BodyDef>();
        const Plist* fixtures = nullptr;
        try {
            // Its fixtures would lie elsewhere than its picture.
            definition->anchorPoint = body["anchorpoint"].checkedPoint(-kLargestPoints, kLargestPoints, "anchorpoint");
            // A body of no fixtures is nothing that anyone bumps into or is dropped with.
            fixtures = &body["fixtures"];
            fixtures->requiredList("fixtures");
        } catch (const engine::BadEntry& bad) {
            m_leftOut[std::string(path)][name] = fmt::format("{}.{}", name, bad.what());
            continue;
        }
        definition->fixtures = FixtureReader(path, name, ratio).read(*fixtures);
        m_bodies[name] = std::move(definition);
        names.push_back(name);
    }
}

std::vector<std::string> B2FixtureCache::bodiesIn(std::string_view path) const {
    const auto file = m_files.find(path);
    return file == m_files.end() ? std::vector<std::string>{} : file->second;
}

const std::map<std::string, std::string, std::less<>>& B2FixtureCache::leftOutIn(std::string_view path) const {
    static const std::map<std::string, std::string, std::less<>> kNone;
    const auto file = m_leftOut.find(path);
    return file == m_leftOut.end() ? kNone : file->second;
}

void B2FixtureCache::clearShapesWithFile(std::string_view path) {
    if (const auto told = m_leftOut.find(path); told != m_leftOut.end())
        m_leftOut.erase(told);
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
    m_leftOut.clear();
    m_bodies.clear();
}

} // namespace Utils
