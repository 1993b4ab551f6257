#include "physics/B2Debuger.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::Primitive;

constexpr int kCirclePoints = 16;
constexpr float kFillStrength = 0.5f;
constexpr float kAxisLength = 0.4f;

std::array<b2Vec2, kCirclePoints> circlePoints(b2Vec2 center, float radius) {
    std::array<b2Vec2, kCirclePoints> points;
    for (int i = 0; i < kCirclePoints; ++i) {
        const float angle = 2 * b2_pi * static_cast<float>(i) / kCirclePoints;
        points[i] = center + radius * b2Vec2(std::cos(angle), std::sin(angle));
    }
    return points;
}

} // namespace

void B2Debuger::draw(Primitive kind, std::span<const b2Vec2> vertices, const b2Color& color, float strength) const {
    std::vector<engine::Point> points;
    for (const b2Vec2& vertex : vertices)
        points.push_back({vertex.x * m_ratio, vertex.y * m_ratio});

    const auto level = [strength](float part) { return static_cast<std::uint8_t>(std::lround(part * strength * 255)); };
    const engine::Color shown{level(color.r), level(color.g), level(color.b), level(1)};
    engine::Renderer::shared().drawPrimitive({m_transform, shown}, kind, points);
}

void B2Debuger::drawSolid(std::span<const b2Vec2> vertices, const b2Color& color) const {
    draw(Primitive::TriangleFan, vertices, color, kFillStrength);
    draw(Primitive::LineLoop, vertices, color);
}

void B2Debuger::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    draw(Primitive::LineLoop, {vertices, vertices + count}, color);
}

void B2Debuger::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    drawSolid({vertices, vertices + count}, color);
}

void B2Debuger::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    draw(Primitive::LineLoop, circlePoints(center, radius), color);
}

void B2Debuger::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    drawSolid(circlePoints(center, radius), color);
    DrawSegment(center, center + radius * axis, color);
}

void B2Debuger::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    draw(Primitive::Lines, std::array{from, to}, color);
}

void B2Debuger::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void B2Debuger::DrawPoint(const b2Vec2& point, float, const b2Color& color) {
    draw(Primitive::Points, std::array{point}, color);
}

void B2Debuger::DrawAABB(const b2AABB& box, const b2Color& color) {
    const b2Vec2 low = box.lowerBound;
    const b2Vec2 high = box.upperBound;
    draw(Primitive::LineLoop, std::array{low, b2Vec2(high.x, low.y), high, b2Vec2(low.x, high.y)}, color);
}
