/*
 * Checks landscapes from the single formula to the painted picture. Formulas are evaluated on a
 * field of coordinates and read at one point, small maps are painted from XML and probed at chosen
 * pixels, and faulty steps must throw an error that names file and line.
 */
#include "content/landscape/Landscape.h"
#include "content/core/Error.h"
#include "content/landscape/Formula.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace content::landscape {
namespace {

Image painted(std::string_view steps)
{
    return paintLandscape(parseXml(fmt::format("<landscape size='64 64'>\n{}</landscape>", steps), "map.xml"));
}

TEST(Landscape, FormulasFollowArithmeticAndPatternsRepeat)
{
    const Fields fields = coordinates(8, 200);
    const std::pair<const char*, float> cases[]{
        {"1 + 2 * 3 - 8 / 4", 5},
        {" -(x - y) * -2 ", -4},
        {"2.5e-1 * 8 + 1E+1 - y", 7},
        {"length(x, 4) + smooth(10, 0, y) + mix(2, 4, 0.5)", 8.5f},
        {"slope(3 * x) + blur(7, 2)", 10},
        {"noise(30, 3, 1) - noise(30, 3, 1, x, y + 100)", 0},
        {"ridges(30, 3, 1) - ridges(30, 3, 1, x, y + 100)", 0},
        {"cellId(30, 1) - cellId(30, 1, x, y + 100)", 0},
    };
    // At (3, 5) x is 3 and y is 5, so -(x - y) * -2 gives -4. Patterns moved by 100, the size
    // handed to evaluate(), must cancel out to 0.
    for (const auto& [formula, value] : cases)
        EXPECT_NEAR(evaluate(formula, fields, 100, "here")(3, 5), value, 1e-3) << formula;
}

TEST(Landscape, ABuildingAtTheBottomEdgeShadowsTheTopTowardsTheLowerRight)
{
    const Image image =
        painted("<paint colour='#ccc'/><box x='20' y='58' w='10' d='10' h='14' colour='#f00'/><light/>");
    EXPECT_GT(image(20, 58).r, 4 * image(20, 58).g);
    // The ground colour #ccc is 0.8 in each channel, so this point to the upper left of the box
    // lies in no shadow.
    EXPECT_NEAR(image(8, 46).g, 0.8f, 0.01);
    // Row 2 stands for row 66 of a map 64 high: the shadow leaves at the bottom and comes in again
    // at the top.
    EXPECT_LT(image(28, 2).g, 0.5f);
}

TEST(Landscape, AFaultNamesItsPlace)
{
    const std::pair<const char*, const char*> cases[]{
        {"<ground height='1 +'/>", "expected a value"},
        {"<ground height='river'/>", "no field \"river\""},
        {"<ground height='2 * inf'/>", "no field \"inf\""},
        {"<ground height='noise(3)'/>", "takes 3 arguments"},
        {"<route name='a' points='1,2'/>", "two or more points"},
        {"<scatter spacing='0'/>", "at least 1"},
        {"<box colour='#fff' hight='3'/>", "no attribute \"hight\""},
        {"<house/>", "not part of a landscape"},
    };
    for (const auto& [source, complaint] : cases) {
        EXPECT_THAT([step = source] { painted(step); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::StartsWith("map.xml:2"), testing::HasSubstr(complaint))));
    }
}

} // namespace
} // namespace content::landscape
