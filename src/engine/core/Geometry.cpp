/*
 * Works out the rectangles and transforms that take more than a line: unions, overlaps, turned
 * boxes and inverses, each from its arguments alone.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Rect::intersected(const Rect& other) const {
    const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Rectangles that lie apart give a high below low; raising it to low leaves size 0, not a
    // negative one: spans 0 to 10 and 20 to 30 give 20 with width 0.
    return between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

Transform Transform::compose(Point position, float degrees, float scaleX, float scaleY) {
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // With y up, the minus on b makes the turn clockwise: 90 degrees takes (1, 0) to (0, -1).
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    // After a turn any corner may be the outermost, so all four are measured.
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.maxX(), rect.minY()});
    const Point r = apply(Point{rect.minX(), rect.maxY()});
    const Point s = apply(Point{rect.maxX(), rect.maxY()});
    return Rect::between({std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y})},
                         {std::max({p.x, q.x, r.x, s.x}), std::max({p.y, q.y, r.y, s.y})});
}

Transform Transform::inverse() const {
    constexpr float kNowhere = -1e9f;
    const float determinant = a * d - b * c;
    // Zero factors send every point to kNowhere, and the division below is never by zero.
    if (determinant == 0)
        return {0, 0, 0, 0, kNowhere, kNowhere};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
