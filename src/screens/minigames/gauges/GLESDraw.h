// Draws simple shapes in one colour, in the space that it is given.
#pragma once

#include "engine/render/Renderer.h"

#include <span>

class GLESDraw {
public:
    using Points = std::span<const engine::Point>;

    explicit GLESDraw(const engine::Transform& transform) : m_transform(transform) {}

    void DrawPoint(engine::Point point, engine::Color color) const;
    void DrawSegment(engine::Point from, engine::Point to, engine::Color color) const;
    void DrawPolygon(Points points, engine::Color color) const;

    // Filled at half strength, and outlined.
    void DrawSolidPolygon(Points points, engine::Color color) const;

    // The first point of the rim lies at `radians`.
    void DrawCircle(engine::Point center, float radius, float radians, int segments, engine::Color color) const;
    void DrawSolidCircle(engine::Point center, float radius, float radians, int segments, engine::Color color) const;

    // In degrees, anticlockwise from the right. Of a whole circle's `segments`, those that fit into the sweep are
    // drawn.
    void DrawSector(engine::Point center, float radius, float start, float sweep, int segments,
                    engine::Color color) const;

private:
    void draw(engine::Primitive kind, Points points, engine::Color color) const;

    engine::Transform m_transform;
};
