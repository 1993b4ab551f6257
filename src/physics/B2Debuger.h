// Draws a physics world's shapes as outlines and tinted areas, to check shape files against their pictures.
#pragma once

#include "engine/render/Renderer.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <span>

class B2Debuger : public b2Draw {
public:
    // `ratio` is in points per metre.
    explicit B2Debuger(float ratio = 1) : m_ratio(ratio) {}

    // From the space of the node that draws the world to the target's.
    void setTransform(const engine::Transform& transform) { m_transform = transform; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    void DrawAABB(const b2AABB& box, const b2Color& color);

private:
    // `strength` scales the colour and is its alpha.
    void draw(engine::Primitive kind, std::span<const b2Vec2> vertices, const b2Color& color, float strength = 1) const;
    void drawSolid(std::span<const b2Vec2> vertices, const b2Color& color) const;

    float m_ratio;
    engine::Transform m_transform;
};
