// Points, sizes, rectangles and affine transforms. The unit is the design point, and y is up.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

struct Point {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

inline constexpr Point kAnchorCenter{0.5f, 0.5f};

inline float distance(Point a, Point b) {
    return (a - b).length();
}

constexpr Point lerp(Point from, Point to, float t) {
    return from * (1 - t) + to * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point center() const { return {width / 2, height / 2}; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

struct Rect {
    Point origin;
    Size size;

    static constexpr Rect between(Point low, Point high) { return {low, {high.x - low.x, high.y - low.y}}; }

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    // Edges count as inside, and as touching.
    constexpr bool contains(Point point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    // Scales, then turns clockwise by `degrees`, then moves.
    static Transform compose(Point position, float degrees, float scaleX, float scaleY);

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    // The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    // A transform that flattens the plane has no inverse: it gives one whose results lie in no rectangle.
    Transform inverse() const;

    // Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

} // namespace engine
