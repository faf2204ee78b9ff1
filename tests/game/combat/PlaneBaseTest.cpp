/*
 * Checks the animation of a plane, the weapons and shadow it carries, and its collision outline.
 * The pictures of each pose come from the player configuration, so the fixture loads it before a
 * test calls initAnimation, which has to come before playAnimation. Poses are compared as short
 * strings of frame names, gathered while the scene is stepped.
 */
#include "game/combat/PlaneBase.h"

#include "game/combat/Fixtures.h"
#include "game/combat/PlaneAction.h"
#include "game/data/PlaneType.h"
#include "game/data/config/GameConfig.h"

using engine::make;
using engine::Vec2;
using testing::ElementsAre;

namespace {

class TestPlane : public PlaneBase {
public:
    explicit TestPlane(int type)
    {
        m_planeType = type;
        m_shadow.reset(engine::Sprite::create());
    }

    using PlaneBase::setOutline;
};

} // namespace

class PlaneBaseTest : public EffectsTest {
protected:
    // The plane is a member and is made before this body runs, so creating it must not need the
    // configuration.
    PlaneBaseTest() { GameConfig::shareGameConfig()->getConfigPlayer()->loadData(); }
    ~PlaneBaseTest() override { GameConfig::destroyInstance(); }

    /// The frames that the sprite passes through, as "m3 m4".
    std::string watch(engine::Sprite& sprite, double seconds)
    {
        std::string frames;
        std::string last;
        // Notes a frame only when it differs from the one before, so a picture that stands still
        // appears once however long it is watched. The first is noted in any case, as last starts
        // empty.
        for (double left = seconds; left > 0; left -= kFrameTime) {
            step();
            const std::string& name = sprite.displayFrame()->name();
            const std::size_t number = name.rfind('_') + 1;
            if (std::exchange(last, name) != name)
                frames +=
                    (frames.empty() ? "" : " ") + name.substr(7, 1) + name.substr(number, name.find('.') - number);
        }
        return frames;
    }

    std::string play(int looks, double seconds)
    {
        m_plane->playAnimation(looks);
        return watch(*m_plane->getBody(), seconds);
    }

    /// Its frames are left 0 to 2, level 3 to 5 and right 6 to 8.
    TestPlane* m_plane = add(make<TestPlane>(PlaneType::kP40));
};

TEST_F(PlaneBaseTest, BanksThroughTheFramesBetweenItsPoses)
{
    ASSERT_TRUE(m_plane->initAnimation());
    EXPECT_EQ(play(PlaneLook::Normal, 0.6), "m3 m4 m5 m3 m4 m5");
    // A bank plays from the level side outwards and stays on its last frame. Asking for it again
    // does not replay it.
    EXPECT_EQ(play(PlaneLook::BankLeft, 1), "m2 m1 m0");
    EXPECT_EQ(play(PlaneLook::BankLeft, 1), "m0");
    // The way from one side to the other goes back through the first bank, passes the level pose
    // as its middle frame m4, and then enters the second bank.
    EXPECT_EQ(play(PlaneLook::BankRight, 1), "m0 m1 m2 m4 m6 m7 m8");
    EXPECT_EQ(play(PlaneLook::BankLeft, 1), "m8 m7 m6 m4 m2 m1 m0");
    EXPECT_EQ(play(PlaneLook::Normal, 1), "m0 m1 m2 m4");
    // At a tenth of a second for each frame, 0.55 seconds show six frames: the four of the pose
    // and the first two again.
    EXPECT_EQ(play(PlaneLook::Broken, 0.55), "d0 d1 d2 d3 d0 d1");

    const std::string entrance = play(PlaneLook::Enter, 1);
    // The entrance runs twice and then ends by itself, which clears the state.
    EXPECT_THAT(entrance, testing::MatchesRegex("b0 .* b15 b0 .* b15"));
    EXPECT_EQ(m_plane->getAnimationState(), 0);
}

TEST_F(PlaneBaseTest, EffectsRunBesideThePoseAndRestoreTheBody)
{
    ASSERT_TRUE(m_plane->initAnimation());
    const engine::Sprite& body = *m_plane->getBody();
    // The looks are flags, so several effects fit into one request. After a quarter of a second,
    // both are near their lowest point.
    play(PlaneLook::BlinkOn | PlaneLook::RedFlashOn, 0.25);
    EXPECT_LT(body.getOpacity(), 40);
    EXPECT_LT(body.getColor().g, 40);
    play(PlaneLook::Normal | PlaneLook::BlinkOff | PlaneLook::RedFlashOff, 0.25);
    EXPECT_EQ(body.getOpacity(), 255);
    EXPECT_EQ(body.getColor(), engine::kWhite);
}

TEST_F(PlaneBaseTest, AMissingPoseEndsTheWholeRequest)
{
    TestPlane* wing = add(make<TestPlane>(PlaneType::kFirstWing));
    ASSERT_TRUE(wing->initAnimation());
    // The looks are handled in turn. This plane has no banking frames, so the request ends there:
    // the normal pose is kept and the blink does not begin.
    wing->playAnimation(PlaneLook::Normal | PlaneLook::BankLeft | PlaneLook::BlinkOn);
    EXPECT_EQ(wing->getAnimationState(), PlaneLook::Normal);

    EXPECT_FALSE(make<TestPlane>(99)->initAnimation());
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("get animation err!")));
}

TEST_F(PlaneBaseTest, TheReverseOfAnEndlessActionPlaysOnce)
{
    ASSERT_TRUE(m_plane->initAnimation());
    const auto frameOf = [](int number) {
        return engine::RefPtr(engine::FrameCache::get("player_m_5_" + std::to_string(number) + ".png"));
    };
    engine::Sprite& body = *m_plane->getBody();
    // An endless run would show the three frames over and over during the second; the reversed one
    // stops after m1.
    body.runAction(PlaneAction::create({frameOf(1), frameOf(2), frameOf(3)}, 0.1f, PlaneAction::kEndless)->reverse());
    EXPECT_EQ(watch(body, 1), "m3 m2 m1");
}

TEST_F(PlaneBaseTest, CarriesItsWeaponsAndShadow)
{
    auto* replaced = make<TestWeapon>();
    auto* gun = make<TestWeapon>();
    m_plane->setPosition(100, 200);
    m_plane->addWeapon(3, replaced, {});
    // The same slot is used twice, so the second weapon takes the place of the first, which loses
    // its parent.
    m_plane->addWeapon(3, gun, {10, -20});
    // Slot 16 is refused, and the weapon stays without a parent.
    m_plane->addWeapon(16, replaced, {});
    EXPECT_EQ(replaced->getParent(), nullptr);
    EXPECT_EQ(gun->getPosition(), Vec2(110, 180));

    m_plane->addShadowTo(&scene(), -1);
    m_plane->setPosition(0, 0);
    m_plane->setRotate(45);
    m_plane->setOwnerId(1);
    m_plane->startFire(3);
    // The offset from the plane is not turned along with it: after a rotation of 45 the gun is
    // still at (10, -20), and just its fire direction follows.
    EXPECT_EQ(gun->getPosition(), Vec2(10, -20));
    EXPECT_EQ(m_plane->getShadow()->getPosition(), Vec2(100, -100));
    EXPECT_EQ(gun->getFireDirection(), 45);
    EXPECT_EQ(gun->getOwnerId(), 1);
    EXPECT_TRUE(gun->isFiring());

    // Gun and shadow have to leave the scene together with the plane.
    m_plane->removeFromParent();
    step();
    EXPECT_THAT(scene().getChildren(), testing::IsEmpty());
}

TEST_F(PlaneBaseTest, JoinsAnOddOutlinePointToItsPositionAndIgnoresThosePastTheLimit)
{
    Vec2 hit;
    m_plane->setPosition(100, 200);
    // The first two points form a segment. The third has no partner and is joined to the plane's
    // position, giving a line from (100, 200) to (130, 200), which the bullet crosses at (120,
    // 200).
    m_plane->setOutline(std::array{Vec2(-10, 50), Vec2(10, 50), Vec2(30, 0)});
    EXPECT_TRUE(m_plane->collisionDetect(make<TestBullet>(Vec2(120, 205)), hit));
    EXPECT_THAT(hit, IsNear(120, 200, 0.01f));

    std::vector<Vec2> outline(PlaneBase::kMaxOutlinePoints, Vec2(-300, 0));
    // The last two points would form the same line as before, but they lie past the limit and no
    // longer count.
    outline.insert(outline.end(), {{0, 0}, {30, 0}});
    m_plane->setOutline(outline);
    EXPECT_FALSE(m_plane->collisionDetect(make<TestBullet>(Vec2(120, 205)), hit));
}
