/*
 * Checks the effects that belong to the landscape: splashes on water, craters that scroll with the
 * ground and clouds that drift past. Water and craters are shared layers that take in new items
 * and drop them by time or position. A cloud is an object of its own that is started on a scene,
 * then sped up, stopped or touched. Positions and times are worked out by hand from the speeds
 * given to the calls.
 */
#include "game/effect/HoleSprite.h"
#include "game/effect/MoveCloud.h"
#include "game/effect/WaterItem.h"
#include "playtest/harness/Sight.h"
#include "support/EffectsTest.h"

using engine::Vec2;
using testing::IsEmpty;
namespace Sight = playtest::Sight;
using SceneryTest = EffectsTest;

TEST_F(SceneryTest, SplashesPlayOnceAtTheirPlace)
{
    WaterLayer* water = add(WaterLayer::shareWaterLayer());
    const struct {
        SplashKind kind;
        int y;
        int opacity;
        double seconds;
    } cases[] = {
        {SplashKind::Large, 70, 255, 0.5}, {SplashKind::Wake, 100, 100, 0.84}, {SplashKind::Small, 100, 255, 0.5}};
    // The splash is looked for 0.05 seconds before and after its expected end: one of 0.5 seconds
    // must be there at 0.45 and gone at 0.55. The large one is placed 30 below the point.
    for (const auto& [kind, y, opacity, seconds] : cases) {
        water->Play(kind, {100, 100});
        const WaterItem* splash = Sight::top<WaterItem>();
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->getPosition(), Vec2(100, y));
        EXPECT_EQ(splash->getOpacity(), opacity);
        wait(seconds - 0.05);
        EXPECT_TRUE(Sight::top<WaterItem>());
        wait(0.1);
        EXPECT_FALSE(Sight::top<WaterItem>());
    }

    water->Play(SplashKind::Wake, {100, 100});
    water->cleanWarterLayer();
    // The kinds in use are the three above, and a number beyond them must add nothing to the
    // emptied layer.
    water->Play(static_cast<SplashKind>(3), {100, 100});
    EXPECT_FALSE(Sight::top<WaterItem>());
    WaterLayer::destroyInstance();
    EXPECT_FALSE(WaterLayer::getInitFlag());
    // Destroying the layer must also take it out of the scene.
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(SceneryTest, CratersScrollAwayAndGoOneUpdateAfterPassingTheLimit)
{
    EXPECT_EQ(HoleNode::shareHoleNode(2), nullptr);
    HoleNode* holes = add(HoleNode::shareHoleNode(0));
    EXPECT_FALSE(HoleNode::getHoleNodeExInitFlag());
    holes->Add(10, 0, 60, 0.5f, 150);
    holes->Add(20, 0, 60, 1, 255);
    holes->Add(30, 500, 60, 1, 255);
    // The craters move down by 60 in each update. Those from 0 stand at -60 now and are still
    // kept; the next update removes them. The one from 500 goes to 440 and then to 380.
    holes->update(1);
    EXPECT_EQ(holes->getChildren().size(), 3U);
    holes->update(1);
    ASSERT_EQ(holes->getChildren().size(), 1U);
    EXPECT_EQ(holes->getChildren()[0]->getPosition(), Vec2(30, 380));
    holes->clearAllHole();
    EXPECT_THAT(holes->getChildren(), IsEmpty());
}

class MoveCloudTest : public EffectsTest {
protected:
    struct Info {
        float x = 0;
        float y = 0;
        int opacity = 0;
        float speed = 0;
    };

    // The member m_cloud is already created when this body runs, and every test begins with the
    // cloud moving.
    MoveCloudTest() { m_cloud->startMoveCloud(300, 0, &scene(), 5); }

    Info info() const
    {
        Info result;
        m_cloud->getCloudInfo(&result.x, &result.y, &result.opacity, &result.speed);
        return result;
    }

    // This reference keeps the cloud alive after it has left the scene, so the stop test can still
    // read its values.
    engine::RefPtr<MoveCloud> m_cloud{MoveCloud::create()};
};

TEST_F(MoveCloudTest, WrapsWithoutAGap)
{
    for (int i = 0; i < 400; ++i) {
        step();
        const auto& clouds = m_cloud->getChildren();
        // The two pictures must stay exactly one height of 960 apart, also in the frame in which
        // one of them wraps.
        ASSERT_NEAR(std::abs(clouds[0]->getPositionY() - clouds[1]->getPositionY()), 960, 0.01);
        ASSERT_THAT(info().y, testing::AllOf(testing::Ge(0), testing::Le(960)));
    }
    // In 400 frames of 5 the cloud travels 2000. Three heights make 2880, which leaves 880, give
    // or take one frame.
    EXPECT_NEAR(info().y, 3 * 960 - 400 * 5, 5.1);
}

TEST_F(MoveCloudTest, RampsSpeedAndOpacityAfterItsDelay)
{
    m_cloud->accMoveCloud(2, 100, -5, 300, 1);
    // Speed must not change during the delay of one second. At 2 seconds the opacity is halfway
    // through its ramp of 2 seconds, and at the end the speed is 300 + 2 * 100 = 500.
    wait(0.9);
    EXPECT_EQ(info().speed, 300);
    wait(1.1);
    EXPECT_NEAR(info().opacity, 127, 6);
    wait(2);
    EXPECT_NEAR(info().speed, 500, 2);
    EXPECT_THAT(info().opacity, testing::AllOf(testing::Gt(250), testing::Lt(255)));
}

TEST_F(MoveCloudTest, ALaterDelayedStopReplacesTheFirst)
{
    m_cloud->stopMoveCloud(2);
    wait(1);
    // The first stop would take effect at 2 seconds, the second at 3. The cloud is still there at
    // 2.9 and gone at 3.1.
    m_cloud->stopMoveCloud(2);
    wait(1.9);
    EXPECT_TRUE(m_cloud->getParent());
    wait(0.2);
    EXPECT_FALSE(m_cloud->getParent());
    EXPECT_EQ(info().opacity, 255);
    EXPECT_EQ(info().speed, 0);
}

TEST_F(MoveCloudTest, HearsTouchesOnlyWhenEnabledAndPassesThemOn)
{
    int heard = 0;
    MoveCloud* other = add(MoveCloud::create());
    for (MoveCloud* cloud : {m_cloud.get(), other}) {
        cloud->setTouchCallBack([&](MoveCloud*, const engine::Touch&) { ++heard; });
        // An empty callback does not replace the one set before, otherwise the two touches counted
        // at the end would not be heard.
        cloud->setTouchCallBack({});
    }
    tap({100, 100});
    EXPECT_EQ(heard, 0);
    m_cloud->setTouchEnabled(true);
    other->setTouchEnabled(true);
    tap({100, 100});
    // Both clouds cover the point, so a count of 2 shows that the first one hit lets the touch go
    // on to the other.
    EXPECT_EQ(heard, 2);
}
