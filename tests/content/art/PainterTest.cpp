/*
 * Paints small pictures from XML and compares chosen pixels with what light, transforms, blending
 * and height should give. The Raster tests leave the XML out and call the filters and the noise
 * directly, with input whose result can be worked out by hand. Helpers keep the picture at 40
 * pixels square, and the pixel numbers in the tests depend on that size.
 */
#include "content/picture/Painter.h"

#include "content/raster/Filters.h"
#include "content/raster/Noise.h"
#include "content/raster/Png.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace content;

namespace {

/// A picture 40 pixels square, with its origin at the centre.
Image painted(const std::string& body, const std::string& attributes = "")
{
    return paint(
        parseXml(fmt::format(R"(<picture size="40 40" origin="center" {}>{}</picture>)", attributes, body), "test"));
}

std::string colorAt(const Image& image, int x, int y)
{
    // Takes coordinates from the origin, which lies at pixel (20, 20).
    return formatColor(image(20 + x, 20 + y));
}

float area(const Image& image)
{
    float sum = 0;
    for (const Rgba& pixel : image)
        sum += pixel.a;
    return sum;
}

TEST(Painter, ASolidKeepsItsColourWhereLevelAndIsLitFromTheUpperLeft)
{
    const std::string slab =
        R"(<solid bevel="6" gloss="0"><rect x="-16" y="-16" width="32" height="32" fill="#806040"/></solid>)";
    const Image upright = painted(slab);
    EXPECT_EQ(colorAt(upright, 0, 0), "#806040");
    // The slab covers pixels 4 to 35 and its bevel is 6 wide, so rows 7 and 33 lie on the slopes
    // and row 20 on the level top.
    EXPECT_GT(upright(20, 7).luminance(), upright(20, 20).luminance());
    EXPECT_LT(upright(20, 33).luminance(), upright(20, 20).luminance());

    const Image turned = painted(slab, R"(turned="1")");
    // Pixel centres lie at the halves, so half a turn takes pixel (-1, 12) to (0, -13). Equal
    // colours there show that the shading has turned along with the shape.
    EXPECT_EQ(colorAt(turned, -1, 12), colorAt(upright, 0, -13));
}

TEST(Painter, LayersKeepTheTransformsAndPaintAroundThemAndBlendInOrder)
{
    const Image image = painted(R"x(
        <rect x="-10" y="-10" width="20" height="20" fill="#f00"/>
        <g transform="translate(5 0)" fill="#00f"><paint><rect y="-20" width="20" height="40"/></paint></g>
        <layer blend="erase"><rect x="-10" y="-10" width="4" height="4"/></layer>)x");
    // The group's shift of 5 also holds inside the paint element, so blue begins at x = 5 and 4 is
    // still red.
    EXPECT_EQ(colorAt(image, 4, 0), "#ff0000");
    EXPECT_EQ(colorAt(image, 5, 0), "#0000ff");
    // This is x = 12, inside the blue rectangle but outside the red square, which ends at 10:
    // paint colours only what is already there.
    EXPECT_EQ(image(32, 20).a, 0);
    EXPECT_EQ(image(11, 11).a, 0);
}

TEST(Painter, AModelIsOrderedByHeightAndTurnsInSpace)
{
    const auto wing = [](int roll) {
        return painted(fmt::format(R"(<model roll="{}">
            <solid z="8" bevel="0" gloss="0"><rect x="-3" y="-3" width="6" height="6" fill="#0f0"/></solid>
            <solid bevel="0" gloss="0" under="#00f"><rect x="-18" y="-8" width="36" height="16" fill="#f00"/></solid>
        </model>)",
                                   roll));
    };
    EXPECT_EQ(colorAt(wing(0), 0, 0), "#00ff00");
    // After half a turn the underside faces the viewer, in the colour given by under.
    EXPECT_EQ(colorAt(wing(180), 0, 0), "#0000ff");
    // The cosine of 60 degrees is one half, so the slab's 36 * 16 = 576 shrinks to about 288.
    EXPECT_NEAR(area(wing(60)), area(wing(0)) / 2, 20);
    // With the right wing down, what stands on top leans to the right.
    EXPECT_GT(wing(45)(26, 20).g, 0.5f);
}

TEST(Raster, AStripInflatesToAHalfCylinder)
{
    const Field strip = Field::from(60, 300, [](int x, int) { return x >= 10 && x < 50 ? 1.0f : 0.0f; });
    // The strip is 40 wide, so the half cylinder has a radius of 20. The centre of column 14 is
    // 15.5 from the axis, and the root of 400 - 240.25 is 12.6.
    EXPECT_NEAR(inflated(strip)(30, 150), 20, 1.5);
    EXPECT_NEAR(inflated(strip)(14, 150), 12.6, 1.5);
    EXPECT_FLOAT_EQ(distanceInside(strip)(14, 150), 5);
}

TEST(Raster, DitheringUsesFourBitsAndKeepsTheMeanColour)
{
    // Four bits give steps of 1/15. Red at 0.43 lies between 6/15 and 7/15 and has to be mixed
    // from both; green at 0.4 is exactly 6/15.
    const Image image = decodePng(encodePng(dithered(Image(64, 64, Rgba{0.43f, 0.4f, 0, 1}), 1)));
    float red = 0;
    for (const Rgba& pixel : image) {
        // One step is 255 / 15 = 17 in eight bits.
        ASSERT_EQ(std::lround(pixel.r * 255) % 17, 0);
        ASSERT_FLOAT_EQ(pixel.g, 0.4f) << "a channel that is on a step stays there";
        red += pixel.r / (64 * 64);
    }
    EXPECT_NEAR(red, 0.43f, 0.003f);
}

TEST(Raster, PeriodicNoiseTiles)
{
    const Noise noise{7, 4, 6};
    // The second point is the first one moved by a full period, 4 in x and 6 in y.
    EXPECT_NEAR(noise.fractal(-0.7f, 1.3f, 5), noise.fractal(3.3f, 7.3f, 5), 1e-3);
    EXPECT_NEAR(noise.cells(-0.7f, 1.3f).nearest, noise.cells(3.3f, 7.3f).nearest, 1e-3);
    // A shift by 1 is no period and must differ; otherwise a constant would pass the checks above.
    EXPECT_NE(noise.at(0.3f, 1.3f), noise.at(1.3f, 1.3f));
}

} // namespace
