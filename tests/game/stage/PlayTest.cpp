/*
 * Checks single rules of a running stage: who scores, what hits and pickups do, how counters are
 * spent and how the camera moves. The tests start a quiet stage and then report events, add
 * bullets or pickups, or send commands to the manager. They let frames pass where the effect needs
 * time and read the counters of the manager and the plane. The enemies made here carry their own
 * orders, so an event about one of them runs the rule under test.
 */
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/ItemId.h"
#include "game/data/save/ProgressStore.h"
#include "game/enemy/BulletNpc.h"
#include "game/stage/KestrixScene.h"
#include "game/stage/StageTest.h"

namespace {

/// An enemy of the stage's rules that is not on stage, for reporting events about.
EnemyNode* enemyWith(const EnemyOrders& orders)
{
    EnemyNode* enemy = EnemyMgr::shareEnemyMgr()->createEnemyById(0);
    enemy->setOrders(orders);
    return enemy;
}

void dropPickup(ItemKind kind, engine::Vec2 place, bool real = true)
{
    ItemSystem::shareItemSystem()->addSpecialItem(kind, place.x, place.y, 0, 0, real);
}

TEST_F(StageTest, AGateBossThatEscapesWinsTheStageFiveSecondsLater)
{
    playQuietly(2);
    manager().NpcCallback(kEnemyOwner, NPC_EVENT_TRACK_END, enemyWith({.gateBoss = true, .drops = {}}), {}, nullptr);
    // The two waits enclose the five seconds: at 4.9 the stage still runs and at 5.1 it is over.
    wait(4.9);
    EXPECT_FALSE(manager().isStageOver());
    wait(0.2);
    EXPECT_TRUE(manager().isStageOver());
    EXPECT_TRUE(plane()->isfreezed());
}

TEST_F(StageTest, OnlyThePlayersKillsScoreAndADeathRingFillsEverySector)
{
    playQuietly(2);
    EnemyNode* enemy = enemyWith({.deathRing = 0, .drops = {}});
    // The first argument names whose hit it was. With the enemy's own side as the owner the ring
    // is fired, but nothing is scored.
    manager().NpcCallback(kEnemyOwner, NPC_EVENT_DIE, enemy, {320, 700}, nullptr);
    EXPECT_EQ(manager().GetEnemyDestroyed(), 0);

    const BulletList& ring = BarrageMgr::shareBarrageMgr()->getEnemyBarrage();
    ASSERT_EQ(ring.size(), 6u);
    for (int sector = 0; sector < 6; ++sector) {
        const engine::Vec2 velocity = ring[sector]->getVelocity();
        const float angle = GeometryUtil::calculateVectorAngle(velocity.x, velocity.y);
        // Sectors are 60 degrees wide and start at 45. An angle of 100 gives 55 and so sector 0,
        // and -90 gives 225 and sector 3. Adding 360 first keeps the remainder from turning
        // negative.
        EXPECT_EQ((static_cast<int>(std::lround(angle)) + 360 - 45) % 360 / 60, sector);
    }

    manager().NpcCallback(0, NPC_EVENT_DIE, enemy, {320, 700}, nullptr);
    EXPECT_EQ(manager().GetEnemyDestroyed(), 1);
    EXPECT_EQ(manager().getKillScore(), enemy->getScore());
}

TEST_F(StageTest, ABulletTakesItsPowerOnce)
{
    playQuietly(2);
    BulletNpc* bullet = BulletNpc::create(0, 31, 0, 200);
    bullet->setSpeedWithAngle(270, 200);
    // Starts 40 above the plane and flies down at 200 a second, so it gets there in about 0.2
    // seconds. It overlaps the plane for several frames, but its 31 may be taken once.
    bullet->setPosition(plane()->getPlanePosition() + engine::Vec2(0, 40));
    plane()->stopFire();
    BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Enemy, bullet);
    wait(1);
    EXPECT_EQ(plane()->getRemainLife(), plane()->getLife() - 31);
    EXPECT_FALSE(manager().IsNoDamagePassed());
}

TEST_F(StageTest, NearPickupsAreGrantedAndOnlyCoinsComeFromAfar)
{
    playQuietly(2);
    const engine::Vec2 here = plane()->getPlanePosition();
    const engine::Vec2 afar = here + engine::Vec2(0, 400);
    for (const ItemKind kind : {ITEM_KIND_BOMB, ITEM_KIND_SHIELD, ITEM_KIND_POWER_UP}) {
        dropPickup(kind, here);
        dropPickup(kind, here, false);
        dropPickup(kind, afar);
    }
    dropPickup(ITEM_KIND_COIN, afar);
    wait(2);

    // Ten pickups are dropped. The three left are the distant ones that are no coins, so the near
    // ones that are not real have gone as well.
    EXPECT_EQ(ItemSystem::shareItemSystem()->getItems().size(), 3u);
    EXPECT_EQ(manager().GetPlayerCoin(), 1);
    // The three real pickups nearby and the coin make 4. The near ones that are not real add
    // nothing.
    EXPECT_EQ(manager().GetSceneMedals(), 4);
    EXPECT_EQ(QvtGetTotallItemsHave(ItemId::kBomb), 6);
    EXPECT_EQ(QvtGetTotallItemsHave(ItemId::kShield), 6);
    EXPECT_EQ(plane()->getMgGrade(), 1);
}

TEST_F(StageTest, CommandsSpendNoCounterBelowZero)
{
    playQuietly(2);
    manager().SetPlayerCoin(30);
    manager().SetPlayerShield(2);
    // The commands are flags and go out in one call. Spending 50 of 30 coins leaves 0 and not -20,
    // and the bomb goes off although no bombs were given.
    manager().SendCommand(GAME_COMMAND_BOMB | GAME_COMMAND_SHIELD | GAME_COMMAND_SPEND_COIN, 50);
    step();
    EXPECT_TRUE(manager().IsBigBangKilled());
    EXPECT_EQ(manager().GetPlayerBb(), 0);
    EXPECT_EQ(manager().GetPlayerShield(), 1);
    EXPECT_EQ(manager().GetPlayerCoin(), 0);
}

TEST_F(StageTest, AShakeKeepsItsRadiusAndEndsAtTheOrigin)
{
    playQuietly(21);
    const engine::Node* map = playtest::Sight::ofClass("MapLayer").at(0);
    manager().ShakeScene(10);
    // Comes while the first shake is running and must not replace it: with a radius of 300 the map
    // would leave the limit of 10 checked below.
    manager().ShakeScene(300);
    float farthest = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        farthest = std::max({farthest, std::abs(map->getPositionX()), std::abs(map->getPositionY())});
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0), testing::Lt(10)));
    step();
    EXPECT_EQ(map->getPosition(), engine::Vec2());
}

TEST_F(StageTest, AZoomHoldsItsFocusAndASecondOneDoesNotJump)
{
    playQuietly(2);
    const engine::Node& layer = *manager().getStageLayer();
    manager().CameraScaleTo({100, 200}, 0.1f, 1, 0.5f, 2);
    wait(0.5);
    // Doubling the scale about the window's centre (320, 480) would carry the focus (100, 200) to
    // (-120, -80). The shift of (220, 280) brings it back to its place.
    EXPECT_EQ(layer.getPosition(), engine::Vec2(220, 280));
    EXPECT_EQ(layer.getScale(), 2);

    manager().CameraScaleTo({600, 900}, 2, 0, 0.5f, 1.3f);
    step();
    // The new zoom has to start from the present position. A jump to the origin would be a
    // distance of about 356.
    EXPECT_LT(layer.getPosition().distanceTo({220, 280}), 12);
    // The zoom takes 2 seconds in, none to hold and 0.5 out, so 2.7 is enough for the layer to be
    // back at rest.
    wait(2.7);
    EXPECT_EQ(layer.getPosition(), engine::Vec2());
    EXPECT_EQ(layer.getScale(), 1);
}

} // namespace
