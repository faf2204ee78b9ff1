/*
 * Flies single units from hand-written rule tables through the enemy manager, and checks their
 * movement, turrets, damage and ways of leaving. Each test fills the tables with send() and
 * mountTurret(), then starts the timeline, usually through firstEnemy(), and steps frames while
 * the fixture's callback records the events. The tables are encoded when the timeline starts, so
 * later changes to them have no effect. The tests hold the unit by a counted pointer, which keeps
 * it readable after the manager has let it go.
 */
#include "EnemyFixture.h"
#include "game/stage/LifeBar.h"

#include <fmt/core.h>

using engine::Vec2;
using testing::ElementsAre;

namespace {

class EnemyNodeTest : public EnemyFixture {
protected:
    /// Mounts a turret of life 50 that is hit within 10 px, with one hole.
    void mountTurret(EnemyRule& type, std::int16_t x, std::int16_t y, int frame = kRuleNone)
    {
        BatteryRule battery;
        battery.life = 50;
        battery.hitRadius = 10;
        battery.firstFrame = battery.lastFrame = frame;
        battery.holes = {{{0, 0}}};
        auto& batteries = rules.table<BatteryRule>();
        // The used entries of `mounts` give the next free slot. The battery's index is the table
        // size before the push below, so the first turret refers to battery 0.
        type.mounts[ruleEntries(type.mounts).size()] = {x, y, static_cast<std::int16_t>(batteries.size())};
        batteries.push_back(battery);
    }
};

/// The turret that `failingBuilder` does not build, counted from 1; 0 builds them all.
int failingTurret = 0;
int builtTurrets = 0;

// Stands in for the normal turret builder. It counts every call, the failing one included, so a
// test can also tell whether mounting went on afterwards.
WeaponNode* failingBuilder(int enemyId, const BatteryRule* battery)
{
    return ++builtTurrets == failingTurret ? nullptr : WeaponNode::create(enemyId, battery);
}

} // namespace

TEST_F(EnemyNodeTest, ItRestsForAFrameBetweenSegmentsAndEscapesAtTheEnd)
{
    // This is a copy, not a reference, so it keeps group id 1. Added as a second record with that
    // id, it gives the same enemy a second track segment.
    StrategyRule second = send(typeOf(kFighter), 0, 105);
    second.trackIndex = 1;
    rules.table<TrackRule>().push_back({1, 0, 300, 100, 400, 100, 105});
    rules.table<StrategyRule>().push_back(second);
    const auto enemy = firstEnemy();
    EXPECT_EQ(enemy->getPosition(), Vec2(300, 800));

    std::string moves;
    while (enemy->isAlive()) {
        const Vec2 before = enemy->getPosition();
        step();
        moves += enemy->getPosition() == before ? '.' : 'm';
    }
    // 105 ms are 6.3 frames, rounded up to seven moving frames. The still frame after them ends
    // the segment, and the last one ends the flight.
    EXPECT_EQ(moves, "mmmmmmm.mmmmmmm.");
    EXPECT_THAT(eventsOf(1), ElementsAre(NPC_EVENT_BORN, NPC_EVENT_TRACK_END));
    EXPECT_THAT(enemy->getShadow()->getPosition() - enemy->getPosition(), IsNear(100, -100, 0.01));
}

TEST_F(EnemyNodeTest, AStepTurnsThePictureTheMountsAndTheOutline)
{
    EnemyRule type = typeOf(kFighter);
    mountTurret(type, 0, 30);
    StrategyRule& group = send(type);
    group.animationIndex = 0;
    group.rotation = 90;
    rules.table<AnimationRule>().push_back({.firstFrame = 5, .lastFrame = 0, .runTime = 200});
    const auto enemy = firstEnemy();
    wait(0.5);

    // The animation runs backwards from frame 5 to 0 in 0.2 s, so after 0.5 s both pictures rest
    // on frame 0.
    EXPECT_EQ(enemy->getBody()->displayFrame()->name(), "enemy_0_m0.png");
    EXPECT_EQ(enemy->getShadow()->displayFrame()->name(), "enemy_0_s0.png");
    // A rotation of 90 turns clockwise: the mount at (0, 30) moves to (30, 0), and the outline's
    // end at (-40, 0) to (0, 40).
    EXPECT_THAT(enemy->getWeaponList().front()->getPosition() - enemy->getPosition(), IsNear(30, 0, 0.01));
    EXPECT_THAT(enemy->getOutline().front(), IsNear(0, 40, 0.01));
}

TEST_F(EnemyNodeTest, TurretsRestartOnTheLongestCycleOfTheirBarragesUnlessTheUnitIsLocked)
{
    EnemyRule type = typeOf(kFighter);
    mountTurret(type, -20, 0);
    mountTurret(type, 20, 0);
    StrategyRule& group = send(type);
    group.barrageIds = {1, 2, kRuleNone};
    group.firstVolleyTime = 1000;
    group.repeatInterval = -1;
    rules.table<BarrageRule>() = {{.id = 1, .firstDelay = 500}, {.id = 2, .firstDelay = 100}};
    const auto enemy = firstEnemy();
    // The first volley time of 1 s plus the longer barrage's 0.5 s. The barrage with the 0.1 s
    // delay does not shorten it.
    EXPECT_FLOAT_EQ(enemy->getFireCycle(), 1.5f);

    // The waits add up to 1.0, 1.3, 2.4 and 3.2 s. The first volley fires at about 1.1 and 1.5 s,
    // the second, 1.5 s later, at about 2.6 and 3.0 s.
    for (const auto& [seconds, bullets] : {std::pair{1.0, 0U}, {0.3, 1U}, {1.1, 2U}, {0.8, 4U}}) {
        wait(seconds);
        EXPECT_EQ(enemyBullets().size(), bullets);
    }
    const Vec2 place = enemy->getPosition();
    enemy->enemyLock();
    // Three seconds are two full fire cycles, so an unlocked unit would have fired again.
    wait(3);
    EXPECT_EQ(enemy->getPosition(), place);
    EXPECT_EQ(enemyBullets().size(), 4U);
}

TEST_F(EnemyNodeTest, MountingStopsAtTheFirstTurretThatIsNotBuilt)
{
    EnemyRule type = typeOf(kFighter);
    for (const std::int16_t x : {-20, 0, 20})
        mountTurret(type, x, 0);
    send(type);
    start(rules.encode());
    const EnemyRule& rule = *RuleNpc::shareRulesEngine()->GetEnemyRuleById(0);

    // Each later barrage of the group then finds no turret, rather than the turret of the next mount.
    const std::pair<int, std::vector<float>> cases[] = {{0, {-20, 0, 20}}, {1, {}}, {2, {-20}}, {3, {-20, 0}}};
    for (const auto& [failing, mounted] : cases) {
        failingTurret = failing;
        // The builder's counter is global, so each case has to start it from zero.
        builtTurrets = 0;
        engine::RefPtr<EnemyNode> enemy(EnemyNode::create(&rule));
        EnemyMgr::mountTurrets(*enemy, rule, &failingBuilder);
        std::vector<float> places;
        for (const auto& turret : enemy->getWeaponList())
            places.push_back(turret->getPosition().x);
        EXPECT_EQ(places, mounted) << "turret " << failing << " not built";
        // A count equal to the failing turret's number shows that the builder was not called again
        // after it returned null.
        EXPECT_EQ(builtTurrets, failing == 0 ? 3 : failing);
        const std::vector<std::string> expected;
        EXPECT_EQ(takeErrors(), failing == 0
                                    ? expected
                                    : std::vector<std::string>{fmt::format(
                                        "EnemyMgr::createEnemyById Weapon create err! the index is {}", failing - 1)});
    }
}

TEST_F(EnemyNodeTest, HitsBreakItBelowHalfItsLifeAndKillItOnce)
{
    send(typeOf(kFighter));
    const auto enemy = firstEnemy();
    // The life goes from 100 to 50, 40, 30 and 0. The shot after that is not taken and adds no
    // event.
    for (const int power : {50, 10, 10, 30})
        EXPECT_TRUE(shoot(*enemy, power));
    EXPECT_FALSE(shoot(*enemy, 10));
    EXPECT_THAT(eventsOf(1), ElementsAre(NPC_EVENT_BORN, NPC_EVENT_HIT, NPC_EVENT_BROKEN, NPC_EVENT_HIT, NPC_EVENT_HIT,
                                         NPC_EVENT_DIE));
}

TEST_F(EnemyNodeTest, ATurretTakesTheHitInPlaceOfTheBodyUntilItIsDestroyed)
{
    EnemyRule type = typeOf(kFighter);
    mountTurret(type, 0, 0);
    send(type);
    const auto enemy = firstEnemy();
    // The turret's life of 50 absorbs two hits of 30. The 10 left over from the second are not
    // passed on to the body, which loses life only from the third hit.
    for (const int life : {100, 100, 70}) {
        EXPECT_TRUE(shoot(*enemy, 30));
        EXPECT_EQ(enemy->getLife(), life);
    }
}

TEST_F(EnemyNodeTest, ShapeTestsFindTheOutlineWithoutDamage)
{
    send(typeOf(kFighter));
    // The returned reference points into the table, so it is used at once, before another send()
    // can move the records.
    send(typeOf(kFighter)).hittable = 0;
    const auto enemy = firstEnemy();
    const Vec2 beam[] = {{320, 0}, {320, 960}};
    Vec2 point;
    EXPECT_TRUE(enemy->calculateCross(beam, point));
    // The outline runs from (260, 800) to (340, 800), so the upright beam crosses it at x = 320.
    EXPECT_THAT(point, IsNear(320, 800, 0.01));
    // The centre is 10 px below the outline, within the radius of 15. The next circle is 20 px
    // below and misses.
    EXPECT_TRUE(enemy->calculateCrossWithCircle({300, 790}, 15, point));
    EXPECT_FALSE(enemy->calculateCrossWithCircle({300, 780}, 15, point));
    EXPECT_EQ(enemy->getLife(), 100);

    // Groups enter one a frame, so the second unit does not exist until now.
    step();
    EXPECT_FALSE(manager().getEnemyById(2)->calculateCross(beam, point));
    EXPECT_FALSE(shoot(*manager().getEnemyById(2), 10));
}

TEST_F(EnemyNodeTest, TheBulletProofUnitLosesNoLife)
{
    send(typeOf(EnemyId::kBulletProof));
    const auto enemy = firstEnemy();
    // The hit still counts as taken, so it returns true although no life is lost.
    EXPECT_TRUE(shoot(*enemy, 1000));
    EXPECT_EQ(enemy->getLife(), 100);
}

TEST_F(EnemyNodeTest, AFallingUnitNeitherDiesAgainNorEscapes)
{
    StrategyRule& group = send(typeOf(kBomber, EnemyCategory::kAirGliding, 1), 0, 1000);
    group.selfKillTime = 500;
    group.gateBoss = 1;
    const auto enemy = firstEnemy();
    // A gate boss's bar stands at x = 320 and not above the unit, which is at x = 300.
    EXPECT_EQ(enemy->getLifeBar()->getPosition(), Vec2(320, 878));

    shoot(*enemy, 100);
    EXPECT_EQ(enemy->getLifeBar(), nullptr);
    manager().killEnemyById(1);
    // This passes both the self-destruct time of 0.5 s and the end of the 1 s flight while the
    // unit is falling. Neither may add an event. It has glided on along its track, nearly to y =
    // 200.
    wait(1.4);
    EXPECT_EQ(enemy->getStatus(), EnemyStatus::Leaving);
    EXPECT_LT(enemy->getPosition().y, 210);
    wait(0.2);
    EXPECT_THAT(eventsOf(1), ElementsAre(NPC_EVENT_BORN, NPC_EVENT_DIE, NPC_EVENT_CRASH));
}

TEST_F(EnemyNodeTest, ASelfDestructBreaksAndKillsItAndItFallsWhereItDied)
{
    send(typeOf(kBomber, EnemyCategory::kAir, 1)).selfKillTime = 1005;
    const auto enemy = firstEnemy();
    // 1005 ms round up to 61 frames, so after 60 the unit is still alive.
    step(60);
    EXPECT_TRUE(enemy->isAlive());
    EXPECT_THAT(enemy->getLifeBar()->getPosition() - enemy->getPosition(), IsNear(0, 136 / 2 + 10, 0.01));
    wait(2);
    EXPECT_THAT(eventsOf(1), ElementsAre(NPC_EVENT_BORN, NPC_EVENT_BROKEN, NPC_EVENT_DIE, NPC_EVENT_CRASH));
    // 600 px in 10 s is 1 px a frame. It died in the 61st frame, at 800 - 61 = 739, and did not
    // move on while falling.
    EXPECT_THAT(enemy->getPosition(), IsNear(300, 739, 0.1));
}

TEST_F(EnemyNodeTest, AFadingUnitBecomesHittableEvenIfItWasBrokenMeanwhile)
{
    send(typeOf(23), 0, 3000);
    const auto enemy = firstEnemy();
    // The change of status comes during the time in which it cannot be hit, and must not keep it
    // from becoming hittable at about 2 s.
    enemy->setStatus(0, EnemyStatus::Broken);
    wait(1.9);
    EXPECT_FALSE(shoot(*enemy, 1));
    wait(0.2);
    EXPECT_TRUE(shoot(*enemy, 1));

    // The flight ends at 3 s, but the unit needs about two more seconds to go: it is still leaving
    // at 4.9 s and finished at 5.2 s.
    wait(2.8);
    EXPECT_EQ(enemy->getStatus(), EnemyStatus::Leaving);
    wait(0.3);
    EXPECT_EQ(enemy->getStatus(), EnemyStatus::Finished);
}

TEST_F(EnemyNodeTest, TheWreckLosesItsTurretsOneByOneAndDriftsAway)
{
    EnemyRule type = typeOf(EnemyId::kWreckShip, EnemyCategory::kSea, 2);
    for (const int frame : {0, 2, 4})
        mountTurret(type, 0, 100, frame);
    send(type, 0, 3000);
    const auto enemy = firstEnemy();
    // The turrets sit 100 px from the centre with a hit radius of 10, so this shot reaches the
    // body and kills it.
    shoot(*enemy, 100);

    // The short first wait puts the checks at 0.08, 0.23, 0.38 and 0.53 s, with one turret lost
    // between each two.
    wait(0.08);
    for (const int left : {3, 2, 1, 0}) {
        EXPECT_EQ(std::ranges::count_if(enemy->getWeaponList(), [](WeaponNode* gun) { return gun->getStatus(); }),
                  left);
        wait(0.15);
    }
    EXPECT_EQ(enemy->getBody()->displayFrame()->name(), "enemy_10_d0.png");
    // The wrecked turret's picture carries the frame number of its battery, 4 for the last one.
    EXPECT_EQ(enemy->getWeaponList().back()->displayFrame()->name(), "enemy_10_dw4.png");
    wait(3);
    EXPECT_THAT(eventsOf(1), ElementsAre(NPC_EVENT_BORN, NPC_EVENT_DIE_WRECK, NPC_EVENT_TRACK_END));
}
