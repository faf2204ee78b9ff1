/*
 * Checks what the renderer and the scene's nodes put on the screen by comparing single pixels of a
 * screenshot with expected colours. The fixture supplies a picture with four coloured quarters, so
 * one pixel tells which part of it landed there and which way up. The tests add nodes to the scene
 * and then call `at`, which takes a fresh screenshot, so a change made to a node shows in the next
 * call. Positions are design pixels on a surface 640 wide and 960 high, counted from the lower
 * left.
 */
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/TrueTypeFace.h"
#include "support/ResourceFolderTest.h"

namespace {

using namespace engine;

// Opaque black is what a pixel reads when no node covers it; its alpha is 255, not 0.
constexpr Color4 kNothing{0, 0, 0, 255};
constexpr Color4 kUpperLeft{255, 0, 0, 255};
constexpr Color4 kUpperRight{0, 255, 0, 255};
constexpr Color4 kLowerLeft{0, 0, 255, 255};
constexpr Color4 kLowerRight{255, 255, 255, 255};

class Pixels : public ResourceFolderTest {
protected:
    /// 40 x 40, with a colour for each quarter.
    static Image quarters()
    {
        // Row 0 is the top of an image, so y < 20 is the upper half here, the reverse of the y
        // that `at` takes.
        Image image(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                image.at(x, y) = y < 20 ? (x < 20 ? kUpperLeft : kUpperRight) : (x < 20 ? kLowerLeft : kLowerRight);
        }
        return image;
    }

    // Nothing holds the returned sprite yet, so it has to be added to a parent before the frame
    // ends.
    static Sprite* square(Color4 color, Vec2 centre)
    {
        Sprite* sprite = Sprite::createWithTexture(Texture::create(Image(40, 40, color)));
        sprite->setPosition(centre);
        return sprite;
    }

    /// In design pixels, from the lower left.
    Color4 at(int x, int y) { return screenshot().at(x, 959 - y); }

    // Held by a RefPtr, so the picture outlives the frames drawn during a test even while no
    // sprite uses it.
    RefPtr<Texture> texture{Texture::create(quarters())};
};

TEST_F(Pixels, ASpriteIsCentredUprightAndTurnsClockwise)
{
    Sprite* sprite = add(Sprite::createWithTexture(texture));
    sprite->setPosition(100, 100);
    // Centred on 100, the 40 pixels run from 80 to 119 on both axes, so 79 is the first column
    // outside.
    EXPECT_EQ(at(80, 119), kUpperLeft);
    EXPECT_EQ(at(119, 80), kLowerRight);
    EXPECT_EQ(at(79, 119), kNothing);
    sprite->setRotation(90);
    // A clockwise quarter turn takes the upper left quarter to the upper right of the centre; a
    // counterclockwise one would put it at the lower left.
    EXPECT_EQ(at(110, 110), kUpperLeft);
    sprite->setRotation(0);
    sprite->setFlipY(true);
    EXPECT_EQ(at(90, 90), kUpperLeft);
}

TEST_F(Pixels, ChildrenSitOnTheLowerLeftAndInheritOnlyVisibility)
{
    Sprite* parent = add(square(kUpperLeft, {100, 100}));
    // Counted from the parent's lower left corner at (80, 80), the child's centre is (180, 80), so
    // its own lower left pixel is (160, 60).
    parent->addChild(square(kLowerRight, {100, 0}));
    parent->setOpacity(0);
    parent->setColor(kBlack);
    EXPECT_EQ(at(160, 60), kLowerRight);
    parent->setVisible(false);
    EXPECT_EQ(at(160, 60), kNothing);
}

TEST_F(Pixels, NegativeZGoesUnderTheParentAndEqualZInOrderOfAddition)
{
    Sprite* parent = add(square(kUpperLeft, {100, 100}));
    // (20, 20) from the parent's corner is the parent's own centre, so all these squares cover
    // each other exactly and the pixel shows whichever was drawn last.
    parent->addChild(square(kUpperRight, {20, 20}), -1);
    EXPECT_EQ(at(100, 100), kUpperLeft);
    parent->addChild(square(kLowerLeft, {20, 20}), 1);
    parent->addChild(square(kLowerRight, {20, 20}), 1);
    // Added last but with a lower z, this one must stay under the two at z 1, of which the later
    // one wins.
    parent->addChild(square(kUpperRight, {20, 20}), 0);
    EXPECT_EQ(at(100, 100), kLowerRight);
}

TEST_F(Pixels, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre)
{
    Layer* layer = add(ColorLayer::create(kUpperLeft));
    layer->setScale(0.5F);
    layer->setPosition(10, 0);
    // Half of 640 x 960 about the centre (320, 480) leaves the left edge at 160 and the lower one
    // at 240; the position then moves the left edge to 170.
    EXPECT_EQ(at(170, 240), kUpperLeft);
    EXPECT_EQ(at(169, 240), kNothing);
    EXPECT_EQ(layer->convertToNodeSpace({170, 240}), Vec2());
}

TEST_F(Pixels, SpritesOfOneTextureTakeOneCallAndAnEmptyOneDrawsOnlyItsChildren)
{
    SpriteBatch* batch = add(SpriteBatch::createWithTexture(texture));
    for (int index = 0; index < 100; ++index) {
        // The empty rectangle gives the holder no picture and no size, so its child is centred on
        // the holder's position. The first child covers x 0 to 39 and the next starts at 1, so
        // pixel (0, 0) belongs to the first alone.
        Sprite* holder = Sprite::createWithTexture(texture, {});
        holder->setPosition(Vec2(20 + index, 20));
        holder->addChild(Sprite::createWithTexture(texture));
        batch->addChild(holder);
    }
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(at(0, 0), kLowerLeft);
}

TEST_F(Pixels, AWarmUpShowsNothingAndCountsNoDrawCall)
{
    add(square(kUpperLeft, {50, 50}));
    Renderer::shared().warmUp();
    const Image frame = screenshot();
    // The one call is the square's own; whatever the warm-up drew must not be counted here.
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
    EXPECT_EQ(frame.at(50, 959 - 50), kUpperLeft);
    EXPECT_EQ(frame.at(0, 959), kNothing);
    EXPECT_EQ(frame.at(300, 959 - 300), kNothing);
}

TEST_F(Pixels, BlendingTintAndFourBitTextures)
{
    add(ColorLayer::create({100, 100, 100, 255}));
    add(square({200, 0, 0, 255}, {50, 50}))->setOpacity(51);
    add(square({100, 0, 200, 255}, {150, 50}))->setBlend(Blend::Additive);
    add(square(kLowerRight, {250, 50}))->setColor({1, 2, 3});
    add(Sprite::createWithTexture(Texture::create(Image(4, 4, {8, 9, 128, 255}), PixelFormat::Rgba4444)));
    // Opacity 51 of 255 is a fifth: red is 200 / 5 + 100 * 4 / 5 = 120, and the other channels
    // keep 80 of the 100 below.
    EXPECT_EQ(at(50, 50), (Color4{120, 80, 80, 255}));
    // Adding gives 100 + 100, 0 + 100 and 200 + 100, the last held at 255.
    EXPECT_EQ(at(150, 50), (Color4{200, 100, 255, 255}));
    EXPECT_EQ(at(250, 50), (Color4{1, 2, 3, 255}));
    // Four bits give steps of 17, and the nearest is taken: 8 becomes 0, 9 becomes 17 and 128
    // becomes 136. The sprite is centred on the origin, so its 4 pixels still reach (0, 0).
    EXPECT_EQ(at(0, 0), (Color4{0, 17, 136, 255}));
}

TEST_F(Pixels, GradientNineSliceAndRadialProgress)
{
    add(GradientLayer::create(kNothing, kUpperLeft, {-1, 0}));
    // The direction points left, so black starts at the right edge; at x 160 three quarters of the
    // way to red are done, and 0.75 * 255 is about 191.
    EXPECT_NEAR(at(160, 900).r, 191, 1);

    SpriteFrame* whole = SpriteFrame::create(texture, texture->bounds());
    NineSlice* panel = add(NineSlice::createWithFrame(whole));
    // Two borders of 25 are together wider than the picture's 40, and the corners must still show
    // their own quarters.
    panel->setBorder({25, 5});
    panel->setContentSize({400, 100});
    panel->setPosition(200, 50);
    EXPECT_EQ(at(15, 98), kUpperLeft);
    EXPECT_EQ(at(390, 1), kLowerRight);

    RadialProgress* gauge = add(RadialProgress::create(whole));
    gauge->setPosition(620, 500);
    // 37.5 % is 135 degrees clockwise from the top. The pixels checked lie at about 45, 106 and
    // 159 degrees, so the third is uncovered and shows the gradient, which has no green; the
    // picture there would be white.
    gauge->setPercentage(37.5F);
    EXPECT_EQ(at(638, 518), kUpperRight);
    EXPECT_EQ(at(635, 495), kLowerRight);
    EXPECT_EQ(at(625, 485).g, 0);
}

TEST_F(Pixels, ClipsNestAndLinesAreAtLeastOnePixelWide)
{
    struct Clipped : Node {
        void draw(Renderer& renderer, const Transform& toWorld) override
        {
            renderer.pushClip({10, 0, 100, 100});
            // Nested clips intersect: x 10 to 110 and x 0 to 20 leave 10 to 20, with 20 itself
            // outside. Each push needs its pop, or the clip would stay on for later drawing.
            renderer.pushClip({0, 0, 20, 100});
            // Width 0 must still fill one row, and y 5.5 is the middle of pixel row 5.
            renderer.drawLine(toWorld, {0, 5.5F}, {50, 5.5F}, 0, kUpperLeft);
            renderer.popClip();
            renderer.popClip();
        }
    };
    add(make<Clipped>());
    EXPECT_EQ(at(9, 5), kNothing);
    EXPECT_EQ(at(10, 5), kUpperLeft);
    EXPECT_EQ(at(20, 5), kNothing);
}

TEST_F(Pixels, ARenderTargetReadsBackUprightAndShowsFlipped)
{
    Sprite* source = Sprite::createWithTexture(texture);
    source->setAnchorPoint({0, 0});
    // The fraction is cut off: the pixels read back must match a picture exactly 40 wide.
    RenderTarget target({40.9F, 40});
    ASSERT_TRUE(target.render(*source));
    EXPECT_EQ(target.readImage().pixels(), quarters().pixels());
    Sprite* copy = add(Sprite::createWithTexture(target.texture()));
    copy->setPosition(20, 20);
    // The target's texture appears upside down when drawn as it is, so a sprite showing it needs
    // the flip.
    copy->setFlipY(true);
    EXPECT_EQ(at(5, 35), kUpperLeft);
}

TEST_F(Pixels, AtlasAndBitmapLabelsPlaceTheirGlyphs)
{
    writePicture("font/cells.png", quarters());
    AtlasLabel* digits = add(AtlasLabel::create("30", "font/cells.png", 20, 20, '0'));
    digits->setAnchorPoint({0, 0});
    // The cells are numbered row by row from '0', so '3' is the lower right quarter and '0' the
    // upper left. A '4' would need a fifth cell, which is reported as an error.
    EXPECT_EQ(at(10, 10), kLowerRight);
    EXPECT_EQ(at(30, 10), kUpperLeft);
    digits->setString("4");
    expectErrorNaming("cells.png");

    writeFile("font/a.fnt", "common lineHeight=30\npage id=0 file=\"cells.png\"\n"
                            "char id=25112 x=20 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=25\n");
    BitmapLabel* words = add(BitmapLabel::create("战战\n战", "font/a.fnt"));
    words->setAnchorPoint({0, 0});
    // Two advances of 25 make the width and two lines of 30 the height. The second glyph of the
    // upper line starts at x 25 and, 10 below the line's top at 60, fills y 30 to 49, so y 55
    // stays empty.
    EXPECT_EQ(words->getContentSize(), Size(50, 60));
    EXPECT_EQ(at(35, 45), kUpperRight);
    EXPECT_EQ(at(35, 55), kNothing);
}

TEST_F(Pixels, ChineseWrapsWithoutSpacesAndWordsStayWhole)
{
    borrow(std::string(TrueTypeFace::kResource));
    Label* label = add(Label::create("一二三四，五 go west", "Thonburi", 20, {80, 0}, TextAlign::Left));
    // A comma may not begin a line, so 四 moves down with it although the first line would
    // otherwise break after it.
    EXPECT_THAT(label->lines(), testing::ElementsAre("一二三", "四，五", "go west"));

    label->setString("█");
    label->setColor(kRed);
    label->setPosition(100, 100);
    // The box is 80 wide and centred on 100, so left-aligned text starts at 60 and the middle of
    // the box stays empty.
    EXPECT_EQ(at(66, 100), kUpperLeft);
    EXPECT_EQ(at(100, 100), kNothing);
}

TEST_F(Pixels, AnOutlinedLabelFadesAsOnePictureAndRepaintsInANewColour)
{
    borrow(std::string(TrueTypeFace::kResource));
    Label* label = add(Label::create("█", "Thonburi", 40));
    label->setPosition(100, 100);
    label->setColor({100, 100, 100});
    label->setOutline(2, kWhite);
    ASSERT_EQ(at(100, 100), Color4(100, 100, 100, 255));
    int rim = 100;
    // Looks for the first pixel of pure outline colour; the edge of the glyph is a mixture and
    // does not match.
    while (rim < 160 && at(rim, 100) != kLowerRight)
        ++rim;
    ASSERT_LT(rim, 160);

    // Half faded, the glyph is half its grey over the black, with no white from the rim below it.
    label->setOpacity(128);
    // 100 * 128 / 255 is 50. Had rim and glyph been faded separately, the white below would have
    // raised this to about 114.
    EXPECT_EQ(at(100, 100), Color4(50, 50, 50, 255));
    EXPECT_EQ(at(rim, 100), Color4(128, 128, 128, 255));

    label->setOpacity(kOpaque);
    label->setColor(kRed);
    EXPECT_EQ(at(100, 100), Color4(255, 0, 0, 255));
}

TEST_F(Pixels, AShadeDarkensAroundTheTextWithinItsReachAndFadesWithIt)
{
    borrow(std::string(TrueTypeFace::kResource));
    add(ColorLayer::create(kLowerRight));
    Label* label = add(Label::create("█", "Thonburi", 40));
    label->setPosition(100, 100);
    label->setColor({100, 100, 100});
    // Gives the first pure white column from x on, or 200 if none is found, which then fails the
    // upper limit on the shade's width.
    const auto firstWhiteFrom = [this](int x) {
        while (x < 200 && at(x, 100) != kLowerRight)
            ++x;
        return x;
    };
    const int glyphEnd = firstWhiteFrom(100);
    const Size size = label->getContentSize();

    label->setShade(12, {0, 0, 0, 200});
    EXPECT_EQ(label->getContentSize(), size);
    const int shadeEnd = firstWhiteFrom(glyphEnd);
    EXPECT_GT(shadeEnd - glyphEnd, 6);
    EXPECT_LE(shadeEnd - glyphEnd, 14);
    const std::uint8_t near = at(glyphEnd + 1, 100).r;
    EXPECT_LT(near, 140);

    label->setOpacity(128);
    // Half the opacity must halve the darkening: if `near` were 105, the 150 missing from white
    // would shrink to 75 and the pixel read 180.
    EXPECT_NEAR(at(glyphEnd + 1, 100).r, 255 - (255 - near) / 2, 2);
}

} // namespace
