#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <span>
#include <vector>

/// The two ends of a line segment. The tests below take `segment.data()`.
using Segment = std::array<engine::Vec2, 2>;

/// The maths of collisions and aiming. A segment is two consecutive points; angles are degrees counter-clockwise
/// from +x. A null argument is logged and gives false.
class GeometryUtil {
public:
    GeometryUtil() = delete;

    static constexpr float kEpsilon = 1e-6f;
    static constexpr float kRadiansPerDegree = 0.017453292f;
    /// A whole turn in degrees, for whole-degree arithmetic, and the same and half of it as angles.
    static constexpr int kDegreesPerTurn = 360;
    static constexpr float kFullTurn = kDegreesPerTurn;
    static constexpr float kHalfTurn = kFullTurn / 2;
    /// The direction in which pictures are drawn: straight up the screen.
    static constexpr float kUp = 90;

    static constexpr bool isZero(float value) { return value > -kEpsilon && value < kEpsilon; }

    /// Turns `point` in place about `centre`.
    static void rotatePoint(engine::Vec2* point, int degrees, const engine::Vec2* centre);

    /// `point` turned about the origin.
    static engine::Vec2 turned(engine::Vec2 point, int degrees);

    /// Whether the bounding boxes of two segments overlap or touch.
    static bool crossRect(const engine::Vec2* a, const engine::Vec2* b);

    /// Whether `point` lies in the box spanned by two ends, widened by 0.01.
    static bool intersect(const engine::Vec2& end0, const engine::Vec2& end1, const engine::Vec2& point);

    /// Writes the crossing of two segments to `out`. Parallel segments cross only where their midpoints all but meet.
    static bool CalculateCrossPoint(const engine::Vec2* a, const engine::Vec2* b, engine::Vec2& out);

    /// `crossRect`, then `CalculateCrossPoint`.
    static bool segmentsCross(const engine::Vec2* a, const engine::Vec2* b, engine::Vec2& out);

    /// Whether the segment touches the circle; a little generous near its ends. A radius of 0 is logged and refused.
    static bool CollisionDetectCircle(const engine::Vec2* segment, const engine::Vec2* centre, int radius);

    /// The direction of a vector, 0 to 360; 0 for the zero vector.
    static float calculateVectorAngle(float dx, float dy);

    /// `magnitude` along (dx, dy). The zero vector points straight down.
    static engine::Vec2 alongVector(float dx, float dy, float magnitude);

    /// `magnitude` in the direction `degrees`.
    static engine::Vec2 alongAngle(int degrees, float magnitude);

    static float squaredDistance(const engine::Vec2& a, const engine::Vec2& b);
    static float distance(const engine::Vec2& a, const engine::Vec2& b);
    static engine::Vec2 midpoint(const engine::Vec2& a, const engine::Vec2& b);

    /// Pairs up the first `limit` points; an odd one out is joined to the origin.
    static std::vector<Segment> pairUp(std::span<const engine::Vec2> points, std::size_t limit);
    static Segment moved(const Segment& segment, const engine::Vec2& offset);
};
