/*
 * Does the plane geometry for segments, circles and directions. segmentsCross first compares
 * bounding boxes, which is cheap, and only then solves for the crossing, which must lie in the
 * boxes of both segments. The circle test likewise checks a widened box before it measures the
 * distance to the line. Divisions by a length or determinant are preceded by isZero tests, so that
 * degenerate input takes a branch of its own.
 */
#include "game/util/GeometryUtil.h"

#include "engine/core/Log.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr float kEndTolerance = 0.01f;
// Squared, so midpoints closer than about 1.41 count as meeting.
constexpr float kParallelReachSquared = 2;
constexpr double kDegreesPerRadian = 57.29578;

/// The line of the points with a * x - b * y = c.
struct Line {
    float a;
    float b;
    float c;

    // The ends (1, 0) and (3, 4) give a = 4, b = 2 and c = 4; both satisfy 4x - 2y = 4.
    explicit Line(const Vec2* ends)
        : a(ends[1].y - ends[0].y)
        , b(ends[1].x - ends[0].x)
        , c(ends[0].x * ends[1].y - ends[0].y * ends[1].x)
    {
    }
};

bool rangesOverlap(float a0, float a1, float b0, float b1)
{
    return std::max(a0, a1) >= std::min(b0, b1) && std::min(a0, a1) <= std::max(b0, b1);
}

bool isBetween(float value, float end0, float end1)
{
    // The comparisons are strict, so without the tolerance a vertical segment, whose ends share
    // one x, could not contain any point. It also absorbs rounding in a computed crossing.
    return value > std::min(end0, end1) - kEndTolerance && value < std::max(end0, end1) + kEndTolerance;
}

bool isWithinReach(float value, float end0, float end1, float reach)
{
    return value >= std::min(end0, end1) - reach && value <= std::max(end0, end1) + reach;
}

// Measures to the endless line through the ends, so the caller has to limit the reach along it.
// For (0, 0) to (3, 4) and the point (5, 0) it is |5 * 4 + 0 * -3| / 5 = 4. Coinciding ends define
// no line and would divide by zero, so the distance to the point is used.
double distanceToLine(const Vec2& point, const Vec2* ends)
{
    const float rise = ends[1].y - ends[0].y;
    const float run = ends[0].x - ends[1].x;
    if (GeometryUtil::isZero(rise) && GeometryUtil::isZero(run))
        return GeometryUtil::distance(point, ends[0]);
    const double dy = rise;
    const double dx = run;
    const float offset = ends[1].x * ends[0].y - ends[0].x * ends[1].y;
    return std::abs(point.x * dy + point.y * dx + offset) / std::sqrt(dy * dy + dx * dx);
}

double radiansOf(int degrees)
{
    return static_cast<float>(degrees) * GeometryUtil::kRadiansPerDegree;
}

} // namespace

void GeometryUtil::rotatePoint(Vec2* point, int degrees, const Vec2* centre)
{
    const Vec2 arm = *point - *centre;
    // Whole turns and a point on the centre return early, which leaves the point exactly as it was
    // instead of rounded.
    if (degrees % GeometryUtil::kDegreesPerTurn == 0 || (isZero(arm.x) && isZero(arm.y)))
        return;
    // The remainder keeps its sign: -450 becomes -90, which turns clockwise.
    const double cosine = std::cos(radiansOf(degrees % GeometryUtil::kDegreesPerTurn));
    const double sine = std::sin(radiansOf(degrees % GeometryUtil::kDegreesPerTurn));
    *point = Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine) + *centre;
}

Vec2 GeometryUtil::turned(Vec2 point, int degrees)
{
    const Vec2 origin;
    rotatePoint(&point, degrees, &origin);
    return point;
}

bool GeometryUtil::crossRect(const Vec2* a, const Vec2* b)
{
    if (!a || !b) {
        engine::log("GeometryUtil::crossRect the param is err!");
        return false;
    }
    return rangesOverlap(a[0].x, a[1].x, b[0].x, b[1].x) && rangesOverlap(a[0].y, a[1].y, b[0].y, b[1].y);
}

bool GeometryUtil::intersect(const Vec2& end0, const Vec2& end1, const Vec2& point)
{
    return isBetween(point.x, end0.x, end1.x) && isBetween(point.y, end0.y, end1.y);
}

bool GeometryUtil::CalculateCrossPoint(const Vec2* a, const Vec2* b, Vec2& out)
{
    if (!a || !b) {
        engine::log("GeometryUtil::CalculateCrossPoint the param is err!");
        return false;
    }
    const Line first(a);
    const Line second(b);
    const float determinant = first.a * -second.b - second.a * -first.b;
    // The determinant is also zero when a segment has no length, so a point-like segment is
    // handled as a parallel one.
    if (isZero(determinant)) {
        if (squaredDistance(midpoint(a[0], a[1]), midpoint(b[0], b[1])) >= kParallelReachSquared)
            return false;
        // The mean of the four ends, which is the point halfway between the two midpoints.
        out = (a[0] + a[1] + b[0] + b[1]) / 4;
        return true;
    }

    // Cramer's rule on the two line equations. For (0, 0) to (4, 4) and (0, 4) to (4, 0) the
    // determinant is -32 and both numerators are -64, so the crossing is (2, 2).
    const Vec2 crossing((first.c * -second.b + first.b * second.c) / determinant,
                        (first.a * second.c - second.a * first.c) / determinant);
    // The lines may meet beyond the segments; out is left unchanged then.
    if (!intersect(a[0], a[1], crossing) || !intersect(b[0], b[1], crossing))
        return false;
    out = crossing;
    return true;
}

bool GeometryUtil::segmentsCross(const Vec2* a, const Vec2* b, Vec2& out)
{
    return crossRect(a, b) && CalculateCrossPoint(a, b, out);
}

bool GeometryUtil::CollisionDetectCircle(const Vec2* segment, const Vec2* centre, int radius)
{
    if (!segment || !centre || radius == 0) {
        engine::log("GeometryUtil CollisionDetectCircle param err!");
        return false;
    }
    const auto reach = static_cast<float>(radius);
    // The box keeps the endless line from matching far away, but its corners reach past the
    // circle: with (0, 0) to (10, 0) and radius 5, a centre at (14, 4) is a hit although the
    // nearest end is about 5.66 away.
    return isWithinReach(centre->x, segment[0].x, segment[1].x, reach)
           && isWithinReach(centre->y, segment[0].y, segment[1].y, reach) && distanceToLine(*centre, segment) <= radius;
}

float GeometryUtil::calculateVectorAngle(float dx, float dy)
{
    if (isZero(dx) && isZero(dy))
        return 0;
    const double x = dx;
    const double y = dy;
    const double angle = std::acos(x / std::sqrt(x * x + y * y)) * kDegreesPerRadian;
    // acos only gives 0 to 180, so directions below the x axis are mirrored: (0, -1) yields 90 and
    // becomes 270.
    return static_cast<float>(dy < 0 ? GeometryUtil::kDegreesPerTurn - angle : angle);
}

Vec2 GeometryUtil::alongVector(float dx, float dy, float magnitude)
{
    // Also catches the zero vector, which would otherwise be divided by its length of 0.
    if (isZero(dx))
        return {0, dy > 0 ? magnitude : -magnitude};
    if (isZero(dy))
        return {dx > 0 ? magnitude : -magnitude, 0};
    const Vec2 direction(dx, dy);
    // For (3, 4) and a magnitude of 10 this is (6, 8).
    return direction * magnitude / direction.length();
}

Vec2 GeometryUtil::alongAngle(int degrees, float magnitude)
{
    return {magnitude * std::cos(radiansOf(degrees)), magnitude * std::sin(radiansOf(degrees))};
}

float GeometryUtil::squaredDistance(const Vec2& a, const Vec2& b)
{
    return (b - a).dot(b - a);
}

float GeometryUtil::distance(const Vec2& a, const Vec2& b)
{
    return a.distanceTo(b);
}

Vec2 GeometryUtil::midpoint(const Vec2& a, const Vec2& b)
{
    return (a + b) / 2;
}

std::vector<Segment> GeometryUtil::pairUp(std::span<const Vec2> points, std::size_t limit)
{
    const std::size_t count = std::min(points.size(), limit);
    std::vector<Segment> segments;
    // The partner is checked against count, not the number of points, so the limit can split a
    // pair: five points with a limit of 3 give points 0 and 1, then point 2 and the origin.
    for (std::size_t i = 0; i < count; i += 2)
        segments.push_back({points[i], i + 1 < count ? points[i + 1] : Vec2()});
    return segments;
}

Segment GeometryUtil::moved(const Segment& segment, const Vec2& offset)
{
    return {segment[0] + offset, segment[1] + offset};
}
