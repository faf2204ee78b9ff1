/*
 * Turns a chain of nodes into a list of points along a line or curve. One template walks the
 * intervals and hands each curve formula the nodes around it; the public methods differ just in
 * the formula they pass, and the random one picks among them.
 */
#include "game/effect/PrimitiveUtil.h"

#include "game/data/Random.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr int kStraightCalls = 9;
constexpr float kCurveChoices = 6;
constexpr int kFirstBezierChoice = 1;
constexpr int kFirstSplineChoice = 3;

/// `curve` is given the node before an interval, its two ends, the node after it, and the progress along it.
template <typename Curve>
void sample(PrimitiveUtil::Points& points, PrimitiveUtil::Nodes nodes, int samples, Curve curve)
{
    // Fewer than two nodes leave the list empty. Four nodes with 5 samples give 3 * 5 = 15 points,
    // at progress 0, 0.2, 0.4, 0.6 and 0.8 of each interval.
    points.clear();
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Vec2 before = i == 0 ? Vec2() : nodes[i - 1].getPosition();
        // The last interval has no node after it, so the index is held at the last node, which
        // then serves as both end and follower.
        const Vec2 after = nodes[std::min(i + 2, nodes.size() - 1)].getPosition();
        for (int j = 0; j < samples; ++j) {
            const float progress = static_cast<float>(j) / static_cast<float>(samples);
            points.push_back(curve(before, nodes[i].getPosition(), nodes[i + 1].getPosition(), after, progress));
        }
    }
}

} // namespace

void PrimitiveUtil::DrawLine(Points& points, Nodes nodes, int samples)
{
    sample(points, nodes, samples, [](Vec2, Vec2 from, Vec2 to, Vec2, float t) { return from + (to - from) * t; });
}

void PrimitiveUtil::DrawBezierCurve(Points& points, Nodes nodes, int samples)
{
    sample(points, nodes, samples, [](Vec2, Vec2 from, Vec2 control, Vec2 to, float progress) {
        // Halving keeps t below 0.5, where the weights near 0.25, 0.5 and 0.25: the piece starts
        // on its first node and heads towards the second without reaching it.
        const float t = progress / 2;
        return from * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + to * (t * t);
    });
}

void PrimitiveUtil::DrawCatmullRomCurve(Points& points, Nodes nodes, int samples)
{
    sample(points, nodes, samples, _CatmullRom);
}

void PrimitiveUtil::DrawRadnom(Points& points, Nodes nodes, int samples)
{
    static int straightCallsLeft = kStraightCalls;
    int choice = 0;
    if (straightCallsLeft > 0)
        --straightCallsLeft;
    else
        choice = static_cast<int>(Random::unit() * kCurveChoices);

    // The product is cut to a whole number: 0 draws lines, 1 and 2 the quadratic curve, 3 and
    // above the spline. A draw of 0.4 gives 2.4, hence 2.
    if (choice >= kFirstSplineChoice)
        DrawCatmullRomCurve(points, nodes, samples);
    else if (choice >= kFirstBezierChoice)
        DrawBezierCurve(points, nodes, samples);
    else
        DrawLine(points, nodes, samples);
}

Vec2 PrimitiveUtil::_CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    // Each tangent is half the chord between the neighbours of its node. The next interval
    // computes the same tangent at the shared node, so inner joints are smooth.
    const Vec2 leaving = (p2 - p0) / 2;
    const Vec2 arriving = (p3 - p1) / 2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite weights: t = 0 gives `p1` and t = 1 gives `p2`. At 0.5 the ends weigh 0.5 each
    // and the tangents 0.125 and -0.125.
    return p1 * (2 * t3 - 3 * t2 + 1) + leaving * (t3 - 2 * t2 + t) + p2 * (-2 * t3 + 3 * t2) + arriving * (t3 - t2);
}
