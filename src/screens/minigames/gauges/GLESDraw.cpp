/*
 * Turns each shape into points and hands them to the renderer with a kind of primitive, the stored
 * transform and the colour. Circles and sectors take their points from rim, which walks round the
 * circle in equal steps.
 */
#include "screens/minigames/gauges/GLESDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr float kWholeCircle = 360;

// The points of the first `steps` of a circle's `segments`.
std::vector<Point> rim(Point center, float radius, float radians, int segments, int steps) {
    std::vector<Point> points;
    // Both ends are included, so there is one point more than steps: 2 steps of 4 segments give 0,
    // 90 and 180 degrees. After a whole turn the last point meets the first, which closes a filled
    // circle.
    for (int step = 0; step <= steps; ++step) {
        const float angle = radians + toRadians(kWholeCircle) * static_cast<float>(step) / static_cast<float>(segments);
        points.push_back(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

} // namespace

void GLESDraw::draw(Primitive kind, Points points, Color color) const {
    Renderer::shared().drawPrimitive({m_transform, color}, kind, points);
}

void GLESDraw::DrawPoint(Point point, Color color) const {
    draw(Primitive::Points, {&point, 1}, color);
}

void GLESDraw::DrawSegment(Point from, Point to, Color color) const {
    draw(Primitive::Lines, std::array{from, to}, color);
}

void GLESDraw::DrawPolygon(Points points, Color color) const {
    draw(Primitive::LineLoop, points, color);
}

void GLESDraw::DrawSolidPolygon(Points points, Color color) const {
    constexpr std::uint8_t kHalf = kOpaque / 2;
    // Only the fill is dimmed; the outline follows it, so that it lies on top in the full colour.
    draw(Primitive::TriangleFan, points, color * Color{kHalf, kHalf, kHalf, kHalf});
    DrawPolygon(points, color);
}

void GLESDraw::DrawCircle(Point center, float radius, float radians, int segments, Color color) const {
    DrawPolygon(rim(center, radius, radians, segments, segments), color);
}

void GLESDraw::DrawSolidCircle(Point center, float radius, float radians, int segments, Color color) const {
    draw(Primitive::TriangleFan, rim(center, radius, radians, segments, segments), color);
}

void GLESDraw::DrawSector(Point center, float radius, float start, float sweep, int segments, Color color) const {
    constexpr float kRounding = 1e-3f; // A sweep of exactly so many segments must not lose its last one.
    // With 100 segments a sweep of 90 degrees gives 25 steps, and so does one of 91.8, as the half
    // step is dropped.
    const int steps = static_cast<int>(std::abs(sweep) * static_cast<float>(segments) / kWholeCircle + kRounding);
    // A negative sweep is drawn from its lower end: start 90 and sweep -30 cover 60 to 90. More
    // than a whole turn is cut to one.
    auto fan = rim(center, radius, toRadians(std::min(start, start + sweep)), segments, std::min(steps, segments));
    // All triangles of a fan share its first point, so the centre must lead.
    fan.insert(fan.begin(), center);
    draw(Primitive::TriangleFan, fan, color);
}
