/*
 * Checks what the screen-wide attacks do to the life and status of enemies. The calls under test
 * are handed no enemies, so they have to find them in the list of the shared EnemyMgr, where the
 * helper enters each one; planes are passed in as the points to strike from. In these tests,
 * attack 3 works without planes, while 4 and 5 strike around them. The destructor takes the shared
 * managers down so that enemies of one test do not appear in the next.
 */
#include "game/combat/BKFaightTools.h"

#include "game/boss/BossMgr.h"
#include "game/combat/PlaneBase.h"
#include "game/data/rule/RuleRecords.h"
#include "game/effect/BoomFire.h"
#include "game/enemy/EnemyMgr.h"
#include "game/stage/GrivoGameMgr.h"
#include "playtest/harness/Sight.h"
#include "support/EffectsTest.h"

using engine::Vec2;

class BKFaightToolsTest : public EffectsTest {
protected:
    static constexpr int kLife = 50000;

    BKFaightToolsTest()
    {
        add(BoomLayer::shareBoomLayer());
        EnemyNode::registerCallBack([](auto...) {});
    }

    ~BKFaightToolsTest() override
    {
        GrivoGameMgr::destroyInstance();
        BossMgr::destroyInstance();
        EnemyMgr::destroyInstance();
    }

    static EnemyNode* enemyAt(Vec2 place, std::int16_t category, std::int16_t sizeClass)
    {
        const EnemyRule rule{.enemyId = 1, .category = category, .sizeClass = sizeClass, .life = kLife};
        EnemyNode* enemy = EnemyNode::create(&rule);
        enemy->setPosition(place.x, place.y);
        EnemyMgr::shareEnemyMgr()->getEnemyList().emplace_back(enemy);
        return enemy;
    }

    static PlaneBase* planeAt(float x, float y)
    {
        auto* plane = engine::make<PlaneBase>();
        plane->setPosition(x, y);
        return plane;
    }
};

TEST_F(BKFaightToolsTest, TheBlastCripplesLargeCraftKillsTheRestAndSparesTheGateBoss)
{
    const EnemyNode* bomber = enemyAt({0, 2000}, EnemyCategory::kAirNoSparks, 1);
    const EnemyNode* ship = enemyAt({}, EnemyCategory::kSea, 2);
    const EnemyNode* fighter = enemyAt({}, EnemyCategory::kAir, 0);
    const EnemyNode* fort = enemyAt({}, EnemyCategory::kGround, 2);
    EnemyNode* gateBoss = enemyAt({}, EnemyCategory::kAir, 2);
    EnemyOrders orders;
    // The order marks the enemy that cleanScreen has to spare and killBossBlood has to hit.
    orders.gateBoss = true;
    gateBoss->setOrders(orders);

    BKFaightTools::cleanScreen(2, 0, {});
    EXPECT_TRUE(fighter->isAlive());
    BKFaightTools::cleanScreen(3, 0, {});
    for (const EnemyNode* survivor : {bomber, ship}) {
        EXPECT_EQ(survivor->getStatus(), EnemyStatus::Broken);
        EXPECT_EQ(survivor->getLife(), kLife / 10);
    }
    EXPECT_FALSE(fighter->isAlive());
    EXPECT_FALSE(fort->isAlive());

    // Each call takes 18000: 50000, 32000, 14000, then 0 and not -4000. The first value also shows
    // that the blast took nothing.
    for (const int life : {32000, 14000, 0}) {
        BKFaightTools::killBossBlood();
        EXPECT_EQ(gateBoss->getLife(), life);
    }
    EXPECT_EQ(gateBoss->getStatus(), EnemyStatus::Normal);
}

TEST_F(BKFaightToolsTest, StrikesHitOnceForEachPointInReachAndOnlyWhereAPlaneStruck)
{
    // In reach of both planes and so hit twice, with three tenths left each time: 50000, 15000,
    // 4500.
    const EnemyNode* between = enemyAt({400, 550}, EnemyCategory::kAir, 1);
    // A distance of 189 from the first plane is hit and 190 is not.
    const EnemyNode* inReach = enemyAt({300, 789}, EnemyCategory::kAir, 1);
    const EnemyNode* outOfReach = enemyAt({300, 790}, EnemyCategory::kAir, 1);
    const EnemyNode* atOrigin = enemyAt({}, EnemyCategory::kAir, 1);

    // Without planes there is nothing to strike from, and the enemy at the origin must not be hit
    // instead.
    BKFaightTools::cleanScreen(4, 0, {});
    BKFaightTools::cleanScreen(5, 0, std::array{planeAt(300, 600), planeAt(500, 600)});
    EXPECT_EQ(between->getLife(), 4500);
    EXPECT_EQ(inReach->getLife(), 15000);
    EXPECT_EQ(outOfReach->getLife(), kLife);
    EXPECT_EQ(atOrigin->getLife(), kLife);
    EXPECT_EQ(countSounds("exp_39"), 1);
}

TEST_F(BKFaightToolsTest, OfSeveralRandomVolleysOnlyTheLastDoesDamage)
{
    const EnemyNode* underFirst = enemyAt({320, 850}, EnemyCategory::kAir, 0);
    const EnemyNode* left = enemyAt({160, 250}, EnemyCategory::kAir, 0);
    const EnemyNode* right = enemyAt({480, 250}, EnemyCategory::kAir, 0);
    // The volley of the second plane counts, so the enemy near the height of the first survives.
    // The fires fall at random, therefore the loss of either lower enemy is enough.
    BKFaightTools::cleanScreen(4, 0, std::array{planeAt(0, 900), planeAt(0, 300)});
    EXPECT_EQ(playtest::Sight::all<BoomFire>().size(), 6U);
    EXPECT_EQ(countSounds("exp_39"), 4);
    EXPECT_TRUE(underFirst->isAlive());
    EXPECT_FALSE(left->isAlive() && right->isAlive());
}
