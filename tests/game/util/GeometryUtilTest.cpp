/*
 * Checks plane geometry on points, segments, circles and directions with values small enough to
 * work out by hand. Results that pass through sine and cosine are compared with a tolerance, the
 * others exactly.
 */
#include "game/util/GeometryUtil.h"

#include "support/EffectsTest.h"

#include <optional>

using engine::Vec2;

TEST(GeometryUtil, RotatesCounterClockwiseAndLeavesWholeTurnsExact)
{
    const Vec2 centre(5, 5);
    Vec2 point(15, 5);
    GeometryUtil::rotatePoint(&point, 90, &centre);
    EXPECT_THAT(point, IsNear(5, 15, 1e-5f));
    EXPECT_THAT(GeometryUtil::turned({10, 0}, -450), IsNear(0, -10, 1e-5f));
    // Compared exactly, so whole turns may not pick up any rounding from sine and cosine.
    for (const int degrees : {0, 360, 720, -360})
        EXPECT_EQ(GeometryUtil::turned({0.1f, 7.3f}, degrees), Vec2(0.1f, 7.3f));
}

TEST(GeometryUtil, FindsWhereSegmentsCross)
{
    // For parallel segments the middles decide: at (1, 0) and (2, 0) they are close enough, and
    // the crossing is the point halfway, (1.5, 0). Middles at 5 and 7 are too far apart, although
    // the segments overlap.
    const struct {
        const char* name;
        Segment a;
        Segment b;
        std::optional<Vec2> crossing;
    } cases[] = {
        {"diagonals", {{{0, 0}, {2, 2}}}, {{{0, 2}, {2, 0}}}, Vec2(1, 1)},
        {"touching ends", {{{0, 0}, {10, 0}}}, {{{10, 0}, {10, 5}}}, Vec2(10, 0)},
        {"lines cross beyond an end", {{{0, 0}, {1, 1}}}, {{{3, 0}, {0, 3}}}, {}},
        {"parallel, middles together", {{{0, 0}, {2, 0}}}, {{{1, 0}, {3, 0}}}, Vec2(1.5f, 0)},
        {"parallel and overlapping, middles apart", {{{0, 0}, {10, 0}}}, {{{2, 0}, {12, 0}}}, {}},
    };
    for (const auto& [name, a, b, crossing] : cases) {
        // A value that no case produces, to show that the output is left alone when nothing
        // crosses.
        const Vec2 untouched(-7, -7);
        Vec2 out = untouched;
        EXPECT_EQ(GeometryUtil::segmentsCross(a.data(), b.data(), out), crossing.has_value()) << name;
        EXPECT_EQ(out, crossing.value_or(untouched)) << name;
    }
    EXPECT_FALSE(GeometryUtil::crossRect(nullptr, cases[0].a.data()));
}

TEST(GeometryUtil, CircleTestIsGenerousOnlyAtTheCorners)
{
    const Segment segment{{{0, 0}, {100, 0}}};
    const auto touches = [&](Vec2 centre, int radius) {
        return GeometryUtil::CollisionDetectCircle(segment.data(), &centre, radius);
    };
    EXPECT_TRUE(touches({50, 10}, 10));
    EXPECT_FALSE(touches({50, 10.5f}, 10));
    EXPECT_FALSE(touches({115, 5}, 10));
    // The end of the segment is 9 away on both axes, about 12.7 in all, yet a radius of 10
    // touches, as each axis is within reach.
    EXPECT_TRUE(touches({109, 9}, 10));
    EXPECT_FALSE(touches({50, 0}, 0));

    // A segment without length is measured by the true distance: the same 12.7 is beyond 10 but
    // within 13.
    const Segment dot{{{3, 3}, {3, 3}}};
    const Vec2 corner(12, 12);
    EXPECT_FALSE(GeometryUtil::CollisionDetectCircle(dot.data(), &corner, 10));
    EXPECT_TRUE(GeometryUtil::CollisionDetectCircle(dot.data(), &corner, 13));
}

TEST(GeometryUtil, MeasuresAndFollowsDirections)
{
    // The last row has a negative zero, which must give 0 and not 360.
    const float angles[][3] = {{0, 0, 0},    {1, 1, 45},   {0, 1, 90},   {-1, 0, 180},
                               {0, -1, 270}, {1, -1, 315}, {1, -0.0f, 0}};
    for (const auto& [dx, dy, degrees] : angles)
        EXPECT_NEAR(GeometryUtil::calculateVectorAngle(dx, dy), degrees, 1e-3) << dx << ", " << dy;

    // No direction at all gives straight down, and an x as small as 1e-7 counts as vertical.
    EXPECT_EQ(GeometryUtil::alongVector(0, 0, 200), Vec2(0, -200));
    EXPECT_EQ(GeometryUtil::alongVector(1e-7f, 5, 200), Vec2(0, 200));
    EXPECT_EQ(GeometryUtil::alongVector(-3, 0, 200), Vec2(-200, 0));
    EXPECT_EQ(GeometryUtil::alongVector(3, -4, 200), Vec2(120, -160));
}
