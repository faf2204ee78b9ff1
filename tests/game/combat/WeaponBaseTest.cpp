/*
 * Checks how a weapon fires, turns, takes hits and hands its settings to its barrage. An update of
 * the weapon drives the barrage, which calls back to the weapon for its muzzles and notes the
 * shots, while the events are gathered through the registered callback. The gun stands at (100,
 * 200), and the expected points are counted from there.
 */
#include "engine/action/Actions.h"
#include "game/combat/Fixtures.h"

using engine::make;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class WeaponBaseTest : public EffectsTest {
protected:
    WeaponBaseTest()
    {
        m_gun->setPosition(100, 200);
        m_gun->setBarrage(m_barrage);
        m_gun->registerEventCallBack([this](WeaponEvent event, WeaponBase*) { m_events.push_back(event); });
    }

    std::vector<float> directionsOver(int updates, float dt)
    {
        std::vector<float> directions;
        for (int i = 0; i < updates; ++i) {
            m_gun->update(dt);
            directions.push_back(m_gun->getFireDirection());
        }
        return directions;
    }

    bool shoot(Vec2 position, int power)
    {
        auto* bullet = make<TestBullet>(position);
        bullet->setPower(power);
        return m_gun->collisionDetect(bullet, m_hit);
    }

    TestWeapon* m_gun = add(make<TestWeapon>());
    TestBarrage* m_barrage = make<TestBarrage>();
    std::vector<WeaponEvent> m_events;
    Vec2 m_hit;
};

TEST_F(WeaponBaseTest, FiresFromEveryTurnedMuzzleOnlyWhileFiring)
{
    m_gun->setMuzzles(std::array{Vec2(-5, 20), Vec2(5, 20)});
    // Stored as 180. The muzzles point up at 90 degrees, so they make a quarter turn: (-5, 20)
    // becomes (-20, -5), which puts the first one at (80, 195).
    m_gun->setFireDirection(-180);
    m_gun->update(kFrameTime);
    m_gun->startFire();
    m_gun->update(kFrameTime);
    m_gun->stopFire();
    m_gun->update(kFrameTime);
    m_gun->setGrade(2);
    m_gun->setGrade(1);

    ASSERT_EQ(m_barrage->shots.size(), 2U);
    EXPECT_EQ(m_barrage->shots[0].direction, 180);
    EXPECT_THAT(m_barrage->shots[0].muzzle, IsNear(80, 195, 1e-3f));
    EXPECT_THAT(m_barrage->shots[1].muzzle, IsNear(80, 205, 1e-3f));
    EXPECT_EQ(m_gun->getRotation(), -90);
    // Two muzzles fire in one update, and that makes a single shot event. Going down from grade 2
    // to 1 is not reported.
    EXPECT_THAT(m_events,
                ElementsAre(WEAPON_EVENT_FIRE_ON, WEAPON_EVENT_SHOT, WEAPON_EVENT_FIRE_OFF, WEAPON_EVENT_GRADE_UP));
}

TEST_F(WeaponBaseTest, TurnsTheShortWayAndSwingsBetweenItsEnds)
{
    m_gun->setFireDirection(720);
    EXPECT_EQ(m_gun->getFireDirection(), 360);
    m_gun->startFire();
    m_gun->setFireDirection(10);
    // From 10 the short way leads through 0: 2, then -6 as 354, then 350, where it stops since a
    // full step of 8 would overshoot.
    m_gun->rotateTo(350, -8);
    EXPECT_THAT(directionsOver(4, 1), ElementsAre(2, 354, 350, 350));

    m_gun->setFireDirection(90);
    // Swings between 90 and 60, which is twice 15 away. Steps of 20 are cut short at both ends:
    // 70, 60 and not 50, 80, 90 and not 100, then 70.
    m_gun->swingBy(false, 15, 20);
    EXPECT_THAT(directionsOver(5, 1), ElementsAre(70, 60, 80, 90, 70));
}

TEST_F(WeaponBaseTest, LosesLifeToHitsAndIsThenOutOfPlay)
{
    m_gun->m_life = 6;
    // Without a radius or an outline, even a bullet on the gun itself does not hit.
    EXPECT_FALSE(shoot({100, 200}, 5));
    m_gun->m_collisionRadius = 20;
    m_gun->setAnimation(WeaponAnimation::Destroyed, engine::hide());
    EXPECT_FALSE(shoot({121, 200}, 5));
    EXPECT_TRUE(shoot({119, 200}, 5));
    EXPECT_TRUE(m_gun->getStatus());
    // Takes the last point of life, since 6 - 5 leaves 1. This blow is reported as destroyed and
    // not as a hit as well, and a destroyed gun is no longer hit.
    EXPECT_TRUE(shoot({119, 200}, 1));
    EXPECT_FALSE(shoot({119, 200}, 1));
    // Starting to fire is not reported any more, although stopping still is.
    m_gun->startFire();
    m_gun->stopFire();
    EXPECT_THAT(m_events, ElementsAre(WEAPON_EVENT_HIT, WEAPON_EVENT_DESTROYED, WEAPON_EVENT_FIRE_OFF));
}

TEST_F(WeaponBaseTest, DiesUnreportedWithoutADestroyedAnimation)
{
    m_gun->m_collisionRadius = 20;
    // The radii 20 and 10 reach a centre 29 away but not one exactly 30 away. The reported point
    // lies midway between the two centres.
    EXPECT_TRUE(m_gun->calculateCross(Vec2(129, 200), 10, m_hit));
    EXPECT_EQ(m_hit, Vec2(114.5f, 200));
    EXPECT_FALSE(m_gun->calculateCross(Vec2(130, 200), 10, m_hit));
    // Life was not set here, and a power of 1 is enough to end it.
    EXPECT_TRUE(shoot({100, 200}, 1));
    EXPECT_FALSE(m_gun->getStatus());
    EXPECT_THAT(m_events, IsEmpty());
}

TEST_F(WeaponBaseTest, CollidesByTheFirstSixSegmentsOfItsOutline)
{
    // Seven rungs lie at heights 200 to 500. The sixth, at 450, still counts; the seventh does
    // not.
    std::vector<Vec2> rungs;
    for (int i = 0; i < 7; ++i)
        rungs.insert(rungs.end(), {{-10, 50 * i}, {10, 50 * i}});
    m_gun->setOutline(rungs);
    m_gun->m_life = 100;
    EXPECT_TRUE(shoot({105, 452}, 1));
    EXPECT_THAT(m_hit, IsNear(105, 450, 0.01f));
    EXPECT_FALSE(shoot({105, 502}, 1));

    EXPECT_TRUE(m_gun->calculateCross(Segment{{{95, 240}, {95, 260}}}.data(), m_hit));
    // The centre is 5 from the middle of the rung at 300 and the radius of 6 reaches it. The next
    // circle is 9 from that middle and misses.
    EXPECT_TRUE(m_gun->calculateCross(Vec2(100, 305), 6, m_hit));
    EXPECT_EQ(m_hit, Vec2(100, 300));
    EXPECT_FALSE(m_gun->calculateCross(Vec2(109, 300), 6, m_hit));
    // One point was lost to the shot that hit; calculateCross looks for a crossing and does no
    // damage.
    EXPECT_EQ(m_gun->getLife(), 99);
}

TEST_F(WeaponBaseTest, PassesOwnerHitFlagAndRhythmToItsBarrage)
{
    m_barrage->m_prototypes = {engine::RefPtr(make<TestBullet>()), engine::RefPtr(make<TestBullet>())};
    m_barrage->m_burstWait = 2;
    // Copied before the settings change, so it keeps the old owner. This call also uses up the
    // first prototype, and the next one returns the second.
    const BulletBase* inFlight = m_barrage->getBulletInstance()->copy(nullptr);
    m_gun->setOwnerId(1);
    m_gun->setHitFlag(false);
    // The factor is applied to the wait: 2 * 0.25 = 0.5.
    m_gun->changeFireRhythm(0.25f);

    EXPECT_EQ(m_barrage->getBulletInstance(), m_barrage->m_prototypes[1]);
    const BulletBase* fired = m_barrage->m_prototypes[0]->copy(nullptr);
    EXPECT_EQ(fired->getOwnerId(), 1);
    EXPECT_FALSE(fired->getHitFlag());
    EXPECT_EQ(inFlight->getOwnerId(), kEnemyOwner);
    EXPECT_EQ(m_barrage->getBurstWait(), 0.5f);
}
