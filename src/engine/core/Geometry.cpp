/*
 * Works out the overlap of two rectangles, the upright box around a mapped one, and the way back
 * through a transform.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Spans 0 to 2 and 5 to 6 give left 5 and 2 - 5 = -3, which is raised to a width of 0.
    return {left, bottom, std::max(0.0F, std::min(maxX(), other.maxX()) - left),
            std::max(0.0F, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::bounds(const Rect& rect) const
{
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // An edge that points left or down shifts the corner by its negative part.
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = -1e9F;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Needs the inverted axes already in place: the old origin is mapped through them and negated.
    result.origin = -result.applyToVector(origin);
    return result;
}

} // namespace engine
