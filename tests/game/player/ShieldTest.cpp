/*
 * Drives a player's shield through opening, moving, warning and closing, and checks what happens
 * to nearby bullets and enemies. The fixture joins one shield to one plane; the tests open it
 * through the plane, let time pass, and read the outcome from the item, barrage and enemy
 * managers. Bullets either stay in the scene for the wave or are probed one at a time through
 * absorbsAt.
 */
#include "game/combat/ItemSystem.h"
#include "game/player/Hangar.h"
#include "game/player/shield/ShieldItem.h"
#include "game/player/shield/ShieldWave.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Shield : public Hangar {
protected:
    Shield() { m_plane->addShield(m_shield); }

    // Calls the collision check directly on a motionless bullet, then removes that bullet so it
    // cannot affect the next probe.
    bool absorbsAt(Vec2 offset)
    {
        BulletBase* bullet = addEnemyBullet(m_plane->getPlanePosition() + offset);
        const bool absorbed = m_plane->collisionDetect(bullet);
        BarrageMgr::shareBarrageMgr()->deleteBulletFromScene(BulletGroup::Enemy, bullet);
        return absorbed;
    }

    PlayerBase* m_plane = addPlane();
    ShieldItem* m_shield = ShieldItem::create(0);
};

TEST_F(Shield, ItsWaveTurnsBulletsIntoCoinsAsItSpreads)
{
    for (const int distance : {100, 200, 470, 500, 750})
        addEnemyBullet({320, 200 + distance});
    const auto& coins = ItemSystem::shareItemSystem()->getItems();

    m_plane->openShield(15, 2);
    m_plane->setPosition(0, 900);
    wait(0.5);
    EXPECT_THAT(coins, SizeIs(3));
    // Two of the five bullets are still unconverted here, so the wave has to outlive its shield.
    m_shield->stopShield();
    wait(0.55);

    std::vector<bool> real;
    real.reserve(coins.size());
    for (const ItemNode* coin : coins)
        real.push_back(coin->getReal());
    EXPECT_THAT(real, ElementsAre(true, true, false, false, false));
    EXPECT_THAT(BarrageMgr::shareBarrageMgr()->getEnemyBarrage(), IsEmpty());
    EXPECT_THAT(playerBullets<ShieldWave>(), IsEmpty());
}

TEST_F(Shield, AbsorbsWithinItsRadiusBlinksAndCloses)
{
    EXPECT_FALSE(absorbsAt({50, 0}));
    m_plane->openShield(5, 10);
    m_plane->setPosition(100, 400);
    wait(3.4);
    EXPECT_TRUE(absorbsAt({79, 0}));
    EXPECT_TRUE(absorbsAt({0, 0}));
    // The radius excludes its edge: 79 is absorbed, 80 is not.
    EXPECT_FALSE(absorbsAt({80, 0}));
    EXPECT_FALSE(m_shield->isWarning());
    EXPECT_THAT(ItemSystem::shareItemSystem()->getItems(), IsEmpty());

    wait(0.2);
    EXPECT_TRUE(m_shield->isWarning());
    EXPECT_TRUE(absorbsAt({50, 0}));
    EXPECT_TRUE(waitUntil([&] { return !m_shield->isVisible(); }, 0.2));
    EXPECT_TRUE(waitUntil([&] { return m_shield->isVisible(); }, 0.2));

    // Even if both waits above end at once, 3.4 + 0.2 + 1.5 = 5.1 have passed, just beyond the 5
    // given to openShield.
    wait(1.5);
    EXPECT_FALSE(m_shield->IsVaild() || m_shield->isVisible());
    EXPECT_FALSE(absorbsAt({50, 0}));
    EXPECT_THAT(takeEvents(), ElementsAre(PLAYER_EVENT_SHIELD_OPEN));
}

TEST_F(Shield, StrikesTheFirstLivingEnemyAndKillsOnlyASmallOne)
{
    EnemyNode* falling = addEnemy({.place = {100, 800}, .sizeClass = 1});
    falling->setStatus(0, EnemyStatus::Finished);
    const EnemyNode* small = addEnemy({{200, 800}});
    const EnemyNode* large = addEnemy({.place = {300, 800}, .sizeClass = 1});
    // Has the same size class as the small enemy, so it would die if strikes went past the large
    // one.
    const EnemyNode* behind = addEnemy({{400, 800}});

    m_plane->openShield(15, 10);
    for (int bullet = 0; bullet < 100; ++bullet)
        absorbsAt({50, 0});

    EXPECT_EQ(falling->getStatus(), EnemyStatus::Leaving);
    EXPECT_FALSE(small->isAlive());
    EXPECT_TRUE(large->isAlive() && behind->isAlive());
    EXPECT_NEAR(countSounds("heli_41"), 50, 20);
}

} // namespace
