#pragma once

#include "game/effect/EletricNode.h"

#include <span>
#include <vector>

/// Samples curves through the nodes of a strand: `samples` points for each pair of neighbours, so the last point
/// falls one sample short of the last node. Each replaces the contents of `points`.
class PrimitiveUtil {
public:
    PrimitiveUtil() = delete;

    using Points = std::vector<engine::Vec2>;
    using Nodes = std::span<const EletricNode>;

    static void DrawLine(Points& points, Nodes nodes, int samples);
    /// The first half of a quadratic curve for each interval, so that neighbouring pieces need not join.
    static void DrawBezierCurve(Points& points, Nodes nodes, int samples);
    static void DrawCatmullRomCurve(Points& points, Nodes nodes, int samples);
    /// One of the three at random; straight lines for the first nine calls of the process.
    static void DrawRadnom(Points& points, Nodes nodes, int samples);

    /// The spline from `p1` to `p2`.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the curve code has always used.
    static engine::Vec2 _CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);
};
