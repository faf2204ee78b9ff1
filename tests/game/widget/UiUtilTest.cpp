/*
 * Checks number texts, swipes and the small animated displays built on them. The first two are
 * plain functions tried at their limits. The displays run in a scene, where the tests let time
 * pass and then read labels, sprites, counted sounds or the pixels of a screenshot.
 */
#include "game/widget/UiUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteBatch.h"
#include "game/widget/BKNumberLabels.h"
#include "game/widget/RunningTitleNode.h"
#include "game/widget/Scenery.h"
#include "game/widget/VantagesAction.h"
#include "support/EffectsTest.h"

#include <climits>

using namespace engine;

namespace {

TEST(UiUtil, ThousandsAreSeparatedInPositiveNumbersOnly)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {INT_MAX, "2,147,483,647"}, {-5000, "-5000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(addflag(value), text);
}

TEST(UiUtil, ASwipeIsLongAndNearlyLevel)
{
    // A swipe must be longer than 80 and rise by less than about 0.577 of its length, the slope of
    // 30 degrees: 46 / 81 is 0.568 and passes, 47 / 81 is 0.580 and fails.
    const std::pair<Vec2, bool> moves[] = {
        {{81, 0}, true}, {{80, 0}, false}, {{81, 46}, true}, {{81, 47}, false}, {{100, -57}, true}, {{100, -58}, false},
    };
    const Vec2 start(300, 300);
    for (const auto& [move, swipes] : moves) {
        SCOPED_TRACE(testing::PrintToString(move));
        // The end of the touch comes first and its start second; swapped, left and right would
        // change places.
        EXPECT_EQ(UiUtil::isRightGestures(start + move, start), swipes);
        EXPECT_EQ(UiUtil::isLeftGestures(start + Vec2(-move.x, move.y), start), swipes);
        EXPECT_FALSE(UiUtil::isLeftGestures(start + move, start));
    }
}

using WidgetDisplayTest = EffectsTest;

TEST_F(WidgetDisplayTest, ACountUpTicksOnlyWhenThereIsSomethingToCount)
{
    Label* label = add(Label::create("", "Arial", 20));
    label->runAction(VantagesAction::create(0.5F, 0, 0));
    wait(0.6);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(countSounds("dida"), 0);

    label->runAction(VantagesAction::create(0.5F, 0, 123'456'789));
    wait(0.6);
    EXPECT_EQ(label->getString(), "123,456,789");
    // Half a second gives about 31 ticks however large the number is, so the sound follows the
    // updates and not the points counted.
    EXPECT_NEAR(countSounds("dida"), 31, 1);
}

TEST_F(WidgetDisplayTest, TheBossWarningSoundsForFiveSecondsAndHides)
{
    const Node* banner = add(UiUtil::showBossWarningTip());
    wait(4.9);
    EXPECT_TRUE(banner->isVisible());
    wait(0.2);
    EXPECT_FALSE(banner->isVisible());
    // One alarm every 0.2 seconds over the five seconds.
    EXPECT_EQ(countSounds("alarm"), 25);
}

TEST_F(WidgetDisplayTest, CountersShareABatchAndReuseTheirSprites)
{
    FrameCache::addSheet("ui2/anim_and_batch.plist");
    SpriteBatch* batch = add(SpriteBatch::create("ui2/anim_and_batch.png"));
    // The number is the tag of the counter's first sprite, and further characters take the tags
    // after it. Counters on one batch need starts far enough apart not to meet.
    const RefPtr<BKNumberLabels> coins(BKNumberLabels::create(batch, 1000, "bar/foo_%d.png"));
    const RefPtr<BKNumberLabels> hits(BKNumberLabels::create(batch, 3000, "bar/bar_%d.png"));
    const Rect seven = FrameCache::get("bar/foo_7.png")->getRect();
    hits->setString("9");
    coins->setPosition(48, 868);
    coins->setString("345");
    // Shorter than the text before: the sprites 1000 and 1001 are used again and 1002 is hidden.
    // There is no picture for the x, so its sprite shows nothing but still takes up the width of a
    // digit.
    coins->setString("x7");

    const auto* second = batch->getChildByTag<Sprite>(1001);
    // A few updates after the change the sprite is still swollen; it must be back at its normal
    // size soon after.
    step(4);
    EXPECT_GT(second->getScale(), 1.3F);
    wait(0.2);
    EXPECT_EQ(second->getScale(), 1);
    EXPECT_THAT(second->getPosition(), IsNear(48 + 2 * seven.width, 868 - seven.height / 2, 0.01F));
    EXPECT_EQ(second->getTextureRect(), seven);
    EXPECT_TRUE(batch->getChildByTag<Sprite>(1000)->getTextureRect().isEmpty());
    EXPECT_FALSE(batch->getChildByTag(1002)->isVisible());
    EXPECT_TRUE(batch->getChildByTag(3000)->isVisible());

    coins->setString(std::string(500, '1'));
    // The long text is cut to 99 sprites, and the one other child is the 9 of the second counter.
    EXPECT_EQ(batch->getChildren().size(), 99 + 1);
}

TEST_F(WidgetDisplayTest, TheMarqueeLoopsWithinItsBand)
{
    RunningTitleNode* marquee = add(RunningTitleNode::create());
    marquee->addSP("achieve/label_title.png", 100);
    wait(5);
    // The two copies follow each other at a distance of 420.
    EXPECT_NEAR(marquee->getChildren()[0]->getPositionX(), 530, 8);
    EXPECT_NEAR(marquee->getChildren()[1]->getPositionX(), 110, 8);

    const Image picture = screenshot();
    std::vector<int> litColumns;
    for (int x = 0; x < picture.width(); ++x) {
        // The row at height 802, counted from the top of the picture. The scene is black
        // elsewhere, so any red belongs to the title, and the columns found show where it is
        // clipped.
        if (picture.at(x, 960 - 802).r > 0)
            litColumns.push_back(x);
    }
    ASSERT_FALSE(litColumns.empty());
    EXPECT_GE(litColumns.front(), 94);
    EXPECT_LT(litColumns.back(), 549);
}

} // namespace
