/*
 * Checks random numbers, text parsing and screenshots against exact results. The random tests can
 * do so because they fix the seed or stop the clock that the seed comes from. The screenshot test
 * reads the saved file back and uses the log to see whether a share went ahead.
 */
#include "game/util/CommonUtil.h"

#include "game/host/ScreenShare.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "support/EffectsTest.h"

#include <filesystem>

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using CommonUtilTest = EngineTest;

TEST_F(CommonUtilTest, RandomPointDrawsMagnitudeThenSignForEachAxis)
{
    srand48(3);
    const auto offset = [] {
        const long magnitude = lrand48() % 100;
        return lrand48() % 2 == 0 ? magnitude : -magnitude;
    };
    // Braces evaluate from left to right, so x takes the first two draws and y the next two. With
    // parentheses the order would be open.
    const Vec2 expected{300 + offset(), 1 + offset()};
    srand48(3);
    EXPECT_EQ(CommonUtil::randomPointNear({300, 0}, 100), expected);

    // A coordinate of 0 counts as 1 before the offset is added, but a radius of 0 leaves the point
    // as it is.
    EXPECT_EQ(CommonUtil::randomPointNear({0, 8}, 1), Vec2(1, 8));
    EXPECT_EQ(CommonUtil::randomPointNear({0, 8}, 0), Vec2(0, 8));
    int dx = 77;
    int dy = 78;
    CommonUtil::GetRaduisPointEx(0, &dx, &dy);
    EXPECT_EQ(Vec2(dx, dy), Vec2(77, 78));
}

TEST_F(CommonUtilTest, ReseedsFromTheWrappingClockUnlessTheBoundIsEmpty)
{
    // The low 32 bits are 0x80000005, which as an int is the lowest value plus 5.
    engine::Clock::simulate(0x180000005);
    EXPECT_EQ(CommonUtil::getTime(), std::numeric_limits<int>::min() + 5);

    const int first = CommonUtil::getRandNum(1000000, true);
    const int second = CommonUtil::getRandNum(1000000, false);
    EXPECT_EQ(CommonUtil::getRandNum(1000000, true), first);
    // An empty bound returns before the reseed; otherwise the next draw would repeat the first
    // number and not the second.
    EXPECT_EQ(CommonUtil::getRandNum(0, true), 0);
    EXPECT_EQ(CommonUtil::getRandNum(1000000, false), second);
}

TEST_F(CommonUtilTest, ReadsTexts)
{
    EXPECT_THAT(CommonUtil::split(";10;,20,x", ";,"), ElementsAre("10", "20", "x"));
    EXPECT_THAT(CommonUtil::split(";;", ";"), IsEmpty());
    EXPECT_EQ(CommonUtil::str2int("12px"), 12);
    EXPECT_EQ(CommonUtil::str2int("px"), 0);
    EXPECT_EQ(CommonUtil::str2int(" -7"), -7);
}

TEST_F(CommonUtilTest, ScreenshotHoldsTheWholeWindowAndReportsAFailedSave)
{
    add(engine::ColorLayer::create({200, 0, 0, 255}));
    const std::string path = engine::Files::writablePath() + CommonUtil::kScreenShotFile;
    // The bad rectangle is only logged: the picture is still taken, and of the whole window.
    ASSERT_TRUE(CommonUtil::ScreenShotToJpeg({-1, 0, 10, 10}));
    EXPECT_EQ(countLogLines("the rect is err!"), 1);
    const auto picture = engine::Image::load(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(engine::Size(picture->width(), picture->height()), engine::Size(640, 960));
    EXPECT_NEAR(picture->at(600, 900).r, 200, 4);
    WixinShare({0, 0, 640, 960});
    EXPECT_EQ(countLogLines("ZanvoSdkOsWixinShare path is"), 1);

    std::filesystem::remove(path);
    // A folder in the place of the file makes the save fail.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(CommonUtil::ScreenShotToJpeg({0, 0, 640, 960}));
    WixinShare({0, 0, 640, 960});
    EXPECT_EQ(countLogLines("ZanvoSdkOsWixinShare path is"), 1);
}
