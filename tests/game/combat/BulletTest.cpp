/*
 * Checks how a bullet moves, turns, collides, slows down and splits, and how the shared registry
 * keeps the bullets of both groups. Single bullets are stepped by hand through update, while
 * registered ones are stepped through updateData, which also drops those that are invalid or
 * outside the window. The lists and the batch children are read by reference, so they show the
 * registry as it is at that moment and not a snapshot.
 */
#include "game/combat/Fixtures.h"
#include "game/effect/BoomFire.h"
#include "game/enemy/BulletNpc.h"
#include "game/stage/EnemyEffects.h"
#include "playtest/harness/Sight.h"

using engine::make;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class BulletTest : public EffectsTest {
protected:
    static void fly(BulletBase& bullet, int frames)
    {
        for (int i = 0; i < frames; ++i)
            bullet.update(kFrameTime);
    }

    // At a speed of 60 to the right, an update of one whole second moves the bullet by exactly 60,
    // which the culling test relies on.
    TestBullet* registered(BulletGroup group, Vec2 position)
    {
        auto* bullet = make<TestBullet>(position);
        bullet->setSpeedWithVector(1, 0, 60);
        EXPECT_TRUE(m_registry->addBulletToScene(group, bullet));
        return bullet;
    }

    BarrageMgr* m_registry = BarrageMgr::shareBarrageMgr();
    // Held by a reference of the fixture, since this bullet joins no scene that would keep it
    // alive.
    engine::RefPtr<TestBullet> m_bullet{make<TestBullet>()};
};

TEST_F(BulletTest, AcceleratesAndSpinsOnItsOwnTimeScale)
{
    m_bullet->setSpeedWithAngle(0, 100);
    m_bullet->setAccWithVector(0, 1, 40);
    // Half a second of this spin is 725.3 degrees. Two full turns and the fraction fall away,
    // which leaves a rotation of 5.
    m_bullet->m_spin = 1450.6f;
    m_bullet->setSpeedScale(0.5f);
    m_bullet->update(1);
    // The time scale halves the second. The velocity changes first, to 40 * 0.5 = 20, and the move
    // already uses it: 480 + 20 * 0.5 = 490. Moving first would leave y at 480.
    EXPECT_EQ(m_bullet->getPosition(), Vec2(370, 490));
    EXPECT_EQ(m_bullet->getVelocity(), Vec2(100, 20));
    EXPECT_EQ(m_bullet->getRotation(), 5);

    // The sideways 100 is dropped and the upward 20 comes back as -40, twice as fast the other
    // way, while the picture makes half a turn.
    m_bullet->reverseSpeedEx(2);
    EXPECT_EQ(m_bullet->getVelocity(), Vec2(0, -40));
    EXPECT_EQ(m_bullet->getRotate(), 85 + 180);

    m_bullet->setVaild(false);
    m_bullet->update(1);
    EXPECT_EQ(m_bullet->getPosition(), Vec2(370, 490));
}

TEST_F(BulletTest, CollidesByItsSegmentTurnedWholeDegrees)
{
    m_bullet->setRotate(180.7f);
    EXPECT_FLOAT_EQ(m_bullet->getRotation(), -90.7f);
    // The segment is turned for 180 degrees, not 180.7. The fraction would shift its ends by about
    // 0.12, far more than the tolerance allows.
    EXPECT_THAT(m_bullet->getCollisionArea(), ElementsAre(IsNear(330, 480, 1e-3f), IsNear(310, 480, 1e-3f)));

    Vec2 out;
    EXPECT_TRUE(m_bullet->CollisionDetect(Segment{{{328, 470}, {328, 490}}}.data(), out));
    EXPECT_THAT(out, IsNear(328, 480, 0.01f));
    EXPECT_FALSE(m_bullet->CollisionDetect(Segment{{{310, 485}, {330, 485}}}.data(), out));
    // The centre is 5.5 from the segment. A radius of 5.9 still misses and 6 hits, so the
    // comparison is not made with the exact values. The point reported for a circle is its own
    // centre.
    EXPECT_FALSE(m_bullet->CollisionDetect(Vec2(320, 485.5f), 5.9f, out));
    EXPECT_TRUE(m_bullet->CollisionDetect(Vec2(320, 485.5f), 6, out));
    EXPECT_EQ(out, Vec2(320, 485.5f));
}

TEST_F(BulletTest, LeavesAtTheStartSpeedAndSettlesAtItsOwn)
{
    m_bullet->setSpeedWithAngle(0, 100);
    m_bullet->setReduceEffect(200, -900);
    EXPECT_EQ(m_bullet->getVelocity(), Vec2(900, 0));
    // About halfway through the slowdown, the speed is the mean of 900 and 100.
    fly(*m_bullet, 13);
    EXPECT_NEAR(m_bullet->getVelocity().x, 500, 1);

    // A copy starts the whole phase again, in whatever direction it is aimed.
    BulletBase* copy = m_bullet->copy(nullptr);
    copy->setSpeedWithAngle(270, copy->getSpeed());
    fly(*copy, 13);
    EXPECT_NEAR(copy->getVelocity().y, -500, 1);

    fly(*m_bullet, 30);
    EXPECT_EQ(m_bullet->getVelocity(), Vec2(100, 0));

    // With a zero here the slowdown is already over after two frames, and the 900 leaves no trace.
    m_bullet->setReduceEffect(0, 900);
    fly(*m_bullet, 2);
    EXPECT_EQ(m_bullet->getVelocity(), Vec2(100, 0));
}

TEST_F(BulletTest, ADeathRingBurstsOutAndThenDrifts)
{
    EnemyEffects::PlayNpcDieBarrage(6, {320, 480});
    const BulletList& ring = m_registry->getEnemyBarrage();
    for (const float speed : {900.0f, 100.0f}) {
        // The list is live, so its size is asserted again in the second pass; the loop over an
        // empty ring would pass without checking anything.
        ASSERT_EQ(ring.size(), 6U);
        for (const BulletBase* bullet : ring)
            EXPECT_NEAR(bullet->getVelocity().length(), speed, 0.01);
        for (int i = 0; i < 30; ++i)
            m_registry->updateData(kFrameTime);
    }
}

TEST_F(BulletTest, SplitsIntoEighteenOfItsOwnClassAfterItsTime)
{
    // The split shows a fire for each shard, and these are counted below.
    add(BoomLayer::shareBoomLayer());
    BulletBase* bullet = BulletNpc::create(0, 20, 0, 150);
    bullet->setPosition(320, 480);
    bullet->setSplitEffect(-0.5f, 0);
    m_registry->addBulletToScene(BulletGroup::Enemy, bullet);
    const BulletList& live = m_registry->getEnemyBarrage();
    // Exactly half a second is not enough; the next frame makes the split. The parent is then
    // invalid but still listed first, hence 19 bullets and the index i + 1 below.
    m_registry->updateData(0.5f);
    ASSERT_EQ(live.size(), 1U);
    m_registry->updateData(kFrameTime);
    ASSERT_EQ(live.size(), 19U);
    EXPECT_FALSE(bullet->getVaild());
    EXPECT_EQ(playtest::Sight::all<BoomFire>().size(), 18U);

    for (int i = 0; i < 18; ++i) {
        const BulletBase& shard = *live[i + 1];
        EXPECT_TRUE(dynamic_cast<const BulletNpc*>(&shard));
        EXPECT_EQ(shard.getChildren().size(), 1U);
        EXPECT_EQ(shard.getPosition(), Vec2(320, 480));
        EXPECT_NEAR(GeometryUtil::calculateVectorAngle(shard.getVelocity().x, shard.getVelocity().y), 20 * i, 0.01);
        EXPECT_NEAR(shard.getVelocity().length(), 500, 0.01);
    }
    for (int i = 0; i < 45; ++i)
        m_registry->updateData(kFrameTime);
    // The parent has left the list by now, and the shards have slowed from 500 to the 150 that
    // their parent was created with.
    ASSERT_EQ(live.size(), 18U);
    EXPECT_NEAR(live[7]->getVelocity().length(), 150, 0.01);
}

TEST_F(BulletTest, SplintersJoinTheListOfTheirParentWhateverItsOwner)
{
    // An enemy bullet sent back by a light barrier keeps its owner but flies with the player's bullets.
    for (const BulletGroup group : {BulletGroup::Enemy, BulletGroup::Player}) {
        BulletBase* bullet = BulletNpc::create(0, 20, 0, 150);
        bullet->setPosition(320, 480);
        bullet->setSplitEffect(0.1f, 0);
        m_registry->addBulletToScene(group, bullet);
        m_registry->updateData(0.2f);
        const bool enemy = group == BulletGroup::Enemy;
        const BulletList& own = enemy ? m_registry->getEnemyBarrage() : m_registry->getPlayerBarrage();
        const BulletList& other = enemy ? m_registry->getPlayerBarrage() : m_registry->getEnemyBarrage();
        ASSERT_EQ(own.size(), 19U);
        EXPECT_EQ(own.back()->getOwnerId(), kEnemyOwner);
        EXPECT_THAT(other, IsEmpty());
        // Empties the list again, so that nothing from this pass remains for the next one.
        m_registry->clearAllBullet(group);
    }
}

TEST_F(BulletTest, RegistryCullsOutsideTheWindowExceptPersistentPlayerBullets)
{
    registered(BulletGroup::Enemy, {640.01f, 10});
    // Persistence does not help a bullet in the enemy group: this one is dropped like the one at
    // 640.01.
    registered(BulletGroup::Enemy, {10, -1})->m_persistent = true;
    TestBullet* onTheEdge = registered(BulletGroup::Enemy, {640, 960});
    TestBullet* beam = registered(BulletGroup::Player, {-500, 0});
    beam->m_persistent = true;
    registered(BulletGroup::Player, {10, 10})->setVaild(false);

    // Culling goes by the position before the move. A bullet exactly on the edge counts as inside,
    // so it stays and ends the step at 700.
    m_registry->updateData(1);
    EXPECT_THAT(m_registry->getEnemyBarrage(), ElementsAre(onTheEdge));
    EXPECT_THAT(m_registry->getPlayerBarrage(), ElementsAre(beam));
    EXPECT_EQ(onTheEdge->getPosition(), Vec2(700, 960));
    EXPECT_EQ(beam->getPosition(), Vec2(-440, 0));

    beam->setVaild(false);
    m_registry->updateData(1);
    EXPECT_THAT(m_registry->getPlayerBarrage(), IsEmpty());
    // The batch remains as child 0 even when its last bullet is gone. The bullet left at 700 was
    // culled in this second update.
    EXPECT_THAT(m_registry->getBarrageLayer()->getChildren()[0]->getChildren(), IsEmpty());
}

TEST_F(BulletTest, RegistryKeepsOneBatchForEachTextureUntilBothGroupsAreCleared)
{
    const auto& batches = m_registry->getBarrageLayer()->getChildren();
    registered(BulletGroup::Player, {1, 1});
    TestBullet* second = registered(BulletGroup::Player, {2, 2});
    m_registry->addBulletToScene(BulletGroup::Enemy, BulletNpc::create(9, 1, 0, 1));
    EXPECT_EQ(batches.size(), 2U);

    // Two bullets have the indexes 0 and 1, so index 2 is refused.
    EXPECT_FALSE(m_registry->deleteBulletFromScene(BulletGroup::Player, 2));
    EXPECT_TRUE(m_registry->deleteBulletFromScene(BulletGroup::Player, second));
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(m_registry->getPlayerBarrage().size(), 1U);

    m_registry->clearAllBullet(BulletGroup::Enemy);
    // The enemy batch has lost its bullet but stays, because a player bullet is still registered.
    EXPECT_EQ(batches.size(), 2U);
    m_registry->clearAllBullet(BulletGroup::Player);
    EXPECT_THAT(batches, IsEmpty());

    // A bullet whose texture cannot be found must not stay behind in the list either.
    m_bullet->m_textureName = "absent.png";
    EXPECT_FALSE(m_registry->addBulletToScene(BulletGroup::Player, m_bullet));
    EXPECT_THAT(m_registry->getPlayerBarrage(), IsEmpty());
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("create batch err! file is absent.png")));
}
