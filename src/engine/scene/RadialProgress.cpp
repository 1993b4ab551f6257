/*
 * Draws the sector as a fan of triangles around the tip. The fan starts straight above the tip,
 * takes in each corner of the box that the sweep has passed, and closes where the sweep's final
 * ray leaves the box. Reversing mirrors the corners and the ray, so one loop serves both
 * directions.
 */
#include "engine/scene/RadialProgress.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kFull = 100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// A ray that moves less than this along an axis never leaves the box that way.
constexpr float kParallel = 1e-6f;

// Where a ray from `from`, inside the box, leaves it.
Point exitPoint(const Rect& box, Point from, Point direction) {
    // Gives how many steps lead to the wall ahead on one axis; the nearer wall wins. In a box from
    // 0 to 100, a ray from (50, 50) along (0.6, 0.8) needs 83.3 steps in x and 62.5 in y, so it
    // leaves at (87.5, 100).
    const auto reach = [](float start, float step, float low, float high) {
        return std::abs(step) < kParallel ? std::numeric_limits<float>::max()
                                          : ((step > 0 ? high : low) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x, box.minX(), box.maxX()),
                                       reach(from.y, direction.y, box.minY(), box.maxY()));
}

} // namespace

RadialProgress::RadialProgress(SpriteFrame* frame) : m_frame(frame) {
    setAnchor(kAnchorCenter);
    if (frame)
        Node::setContentSize(frame->size);
}

void RadialProgress::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, kFull);
}

void RadialProgress::draw(const DrawContext& context) {
    if (!m_frame || !m_frame->texture || m_percentage == 0)
        return;

    // The box is the part of the picture kept in the sheet, while the tip below is measured on the
    // full picture.
    const Rect box{m_frame->offset, m_frame->rect.size};
    const Rect uv = m_frame->uv();
    const auto vertex = [&](Point point) {
        // Points count upwards and texture rows downwards, so the box's top edge maps to the
        // smallest v.
        const Point at{uv.minX() + uv.size.width * (point.x - box.minX()) / box.size.width,
                       uv.minY() + uv.size.height * (box.maxY() - point.y) / box.size.height};
        return Renderer::Vertex{context.transform.apply(point), at, context.color.premultiplied()};
    };

    const Point tip{m_midpoint.x * m_frame->size.width, m_midpoint.y * m_frame->size.height};
    Point previous{tip.x, box.maxY()};
    const auto sweepTo = [&](Point next) {
        // The last vertex is repeated, which makes the quad a triangle.
        Renderer::shared().drawQuad(*m_frame->texture, {vertex(tip), vertex(previous), vertex(next), vertex(next)});
        previous = next;
    };

    const float side = m_reversed ? -1 : 1;
    const float sweep = kTurn * m_percentage / kFull;
    const float first = m_reversed ? box.minX() : box.maxX();
    const float second = m_reversed ? box.maxX() : box.minX();
    for (const Point corner :
         {Point{first, box.maxY()}, {first, box.minY()}, {second, box.minY()}, {second, box.maxY()}}) {
        // With x before y, atan2 measures from twelve o'clock, and adding a turn makes left-hand
        // angles positive: -45 degrees becomes 315. For a centred tip in a square, 25 percent
        // sweeps 90 degrees, which passes the corner at 45 but not the one at 135.
        if (std::fmod(std::atan2(side * (corner.x - tip.x), corner.y - tip.y) + kTurn, kTurn) < sweep)
            sweepTo(corner);
    }
    sweepTo(exitPoint(box, tip, {side * std::sin(sweep), std::cos(sweep)}));
}

} // namespace engine
