/*
 * Fires a turret's barrage frame by frame and compares the bullets that leave it with times,
 * angles and speeds worked out by hand. A test fills the fixture's rules, calls mount() to build a
 * gun from them, and then calls cycle(), which restarts that gun and reads new bullets from the
 * barrage manager's enemy list. Rules must be complete before mount(), and mount() must come
 * before cycle(). Further tests build barrages and boss guns directly from a record to check
 * refusals, fire directions and logged errors.
 */
#include "game/enemy/BarrageNpc.h"
#include "game/enemy/WeaponNode.h"
#include "support/FightTest.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr Vec2 kGunPlace(300, 500);

struct Shot {
    int frame;
    int degrees;

    bool operator==(const Shot&) const = default;
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.degrees << " at " << shot.frame; }
};

class BarrageTest : public FightTest {
protected:
    BarrageTest()
    {
        rule.bulletSpeed = 100;
        rule.turnSpeed = 3000;
        battery.holes = {{{0, 0}}};
    }

    // Replaces `gun` with a newly built one; cycle() and stopFire() then act on the new gun.
    void mount()
    {
        gun = add(WeaponNode::create(0, &battery));
        gun->setPosition(kGunPlace.x, kGunPlace.y);
        gun->setBarrage(BarrageNpc::create(&rule));
    }

    /// Restarts the gun, and lists what leaves it in that many frames. The bullets stay where they left.
    std::vector<Shot> cycle(int frames)
    {
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
        gun->restartFire();
        std::vector<Shot> shots;
        for (int i = 1; i <= frames; ++i) {
            step();
            // The number of shots noted so far is also the index of the first new bullet. This
            // holds because the list is cleared before the restart and no bullet may leave it
            // during the count.
            while (shots.size() < enemyBullets().size()) {
                const Vec2 velocity = enemyBullets()[shots.size()]->getVelocity();
                shots.push_back(
                    {i, static_cast<int>(std::lround(GeometryUtil::calculateVectorAngle(velocity.x, velocity.y)))});
            }
        }
        return shots;
    }

    static std::vector<int> anglesOf(const std::vector<Shot>& shots)
    {
        std::vector<int> angles(shots.size());
        std::ranges::transform(shots, angles.begin(), &Shot::degrees);
        return angles;
    }

    BarrageRule rule;
    BatteryRule battery;
    WeaponNode* gun = nullptr;
};

} // namespace

TEST_F(BarrageTest, ShotsLeaveAtTheTimesAndAnglesWorkedOutByHand)
{
    // Every wait is rounded up to whole frames: the delay to 31, the interval to 7 and the pause to 61.
    rule.firstDelay = 505;
    rule.shotInterval = 105;
    rule.burstWait = 1005;
    rule.shotsPerBurst = 3;
    rule.bursts = 2;
    rule.aimAngles[0] = 240;
    rule.aimAngles[1] = 300;
    mount();

    EXPECT_THAT(cycle(400), ElementsAre(Shot{38, 240}, Shot{45, 240}, Shot{52, 240}, Shot{120, 300}, Shot{127, 300},
                                        Shot{134, 300}));
    // The cycle time adds up the exact seconds, not the rounded frames. Two bursts have a single
    // pause between them, so burstWait counts once.
    EXPECT_NEAR(*BarrageNpc::create(&rule)->cycleTime(2), 2 + 0.505 + 3 * 0.105 * 2 + 1.005, 1e-5);
}

// Both calls use the same gun, because the second result depends on what the first cycle left
// behind: 240 then appears twice and 300 is no longer reached.
TEST_F(BarrageTest, LaterCyclesRepeatTheFirstAngle)
{
    rule.firstDelay = rule.burstWait = 200;
    rule.bursts = 3;
    rule.aimAngles = {240, 270, 300, kRuleNone};
    mount();
    EXPECT_THAT(anglesOf(cycle(60)), ElementsAre(240, 270, 300));
    EXPECT_THAT(anglesOf(cycle(60)), ElementsAre(240, 240, 270));
}

TEST_F(BarrageTest, AnEndlessBarrageGoesOnUntilItIsStopped)
{
    rule.bursts = kRuleNone;
    rule.burstWait = 1005;
    mount();
    // A zero delay or interval still costs a frame, so the first shot leaves in frame 2 and the
    // next 61 + 1 frames later, in frame 64.
    EXPECT_THAT(cycle(130), ElementsAre(Shot{2, 270}, Shot{64, 270}, Shot{126, 270}));
    EXPECT_EQ(BarrageNpc::create(&rule)->cycleTime(2), std::nullopt);

    gun->stopFire();
    // The next shot was due in frame 188, 58 frames after the count ended, so two seconds are long
    // enough to show it.
    wait(2);
    EXPECT_EQ(enemyBullets().size(), 3U);
}

TEST_F(BarrageTest, AFanLeavesEveryHoleOfTheTurnedTurret)
{
    rule.fan = 0;
    rule.fanCount = 3;
    rule.fanStep = 10;
    battery.holes = {{{10, 20}, {-10, 20}}};
    mount();
    // Three angles around 270 leave the first hole before the second hole fires its own three.
    ASSERT_THAT(anglesOf(cycle(10)), ElementsAre(260, 270, 280, 260, 270, 280));
    // Firing downwards turns the turret by 180 degrees, so the hole at (10, 20) lies at (300 - 10,
    // 500 - 20).
    EXPECT_THAT(enemyBullets().front()->getPosition(), IsNear(290, 480, 0.01));
    EXPECT_THAT(enemyBullets().back()->getPosition(), IsNear(310, 480, 0.01));
}

TEST_F(BarrageTest, ASwingSweepsOutAndBack)
{
    // Two degrees a frame, and a shot every ten frames. The sweep starts in the frame that starts the burst.
    rule.swingAngle = -60;
    rule.swingSpeed = 120;
    rule.shotsPerBurst = 5;
    rule.shotInterval = 160;
    mount();
    // The shots fall 20 degrees apart on the way from 270 to 210, and the last two are on the way
    // back. The tolerance of 2 is one frame of sweep.
    EXPECT_THAT(anglesOf(cycle(60)), Pointwise(FloatNear(2), {250, 230, 210, 228, 248}));
}

TEST_F(BarrageTest, TheSpeedScaleGrowsOrShrinksWithinEachBurst)
{
    // The third shot has twice the step when it is above 1 (1.5 gives 3) and half of it when it is
    // below 1 (0.8 gives 0.4). The second burst starts from 1 again.
    const std::pair<float, std::vector<float>> cases[] = {{1.5f, {1, 1.5f, 3, 1, 1.5f, 3}},
                                                          {0.8f, {1, 0.8f, 0.4f, 1, 0.8f, 0.4f}}};
    rule.shotsPerBurst = 3;
    rule.bursts = 2;
    for (const auto& [scaleStep, expected] : cases) {
        rule.speedScaleStep = scaleStep;
        mount();
        cycle(20);
        std::vector<float> scales;
        for (const BulletBase* bullet : enemyBullets())
            scales.push_back(bullet->getSpeedScale());
        EXPECT_EQ(scales, expected);
    }
}

TEST_F(BarrageTest, ABulletIsLaunchedFastSlowsToItsOwnSpeedAndThenSplits)
{
    rule.reduceDistance = 100;
    rule.reduceStartSpeed = 300;
    rule.splitType = 0;
    rule.splitTime = 800;
    mount();
    cycle(2);
    EXPECT_FLOAT_EQ(enemyBullets().front()->getSpeed(), 300);

    // Until now nothing moved the bullet, so it still had its launch speed. From here on each
    // frame also advances the bullets.
    setFrameObserver([] { BarrageMgr::shareBarrageMgr()->updateData(kFrameTime); });
    wait(0.7);
    // 0.7 s lies after the slowing down but before the split at 0.8 s; the next wait ends after
    // it.
    ASSERT_EQ(enemyBullets().size(), 1U);
    EXPECT_FLOAT_EQ(enemyBullets().front()->getSpeed(), 100);
    wait(0.2);
    EXPECT_EQ(enemyBullets().size(), 18U);
}

TEST_F(BarrageTest, AnAimingGunWithoutAPlayerTurnsToTheCorner)
{
    rule.aim = 1;
    rule.firstDelay = 200;
    mount();
    // From the gun at (300, 500) the direction to (0, 0) is 239.04 degrees, which cycle() rounds
    // to 239.
    EXPECT_THAT(anglesOf(cycle(30)), ElementsAre(239));
}

TEST_F(BarrageTest, AnUnknownBulletOrAnAbsurdFanMakesNoBarrage)
{
    rule.bulletType = 99;
    EXPECT_EQ(BarrageNpc::create(&rule), nullptr);
    // The bullet type is valid again, so the second refusal can only come from the fan.
    rule.bulletType = 0;
    rule.fan = 0;
    rule.fanCount = 2'000'000'000;
    EXPECT_EQ(BarrageNpc::create(&rule), nullptr);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("the bullet type is 99")));
}

TEST_F(BarrageTest, ABossGunPointsAlongItsMeanHoleUnlessItFiresFromItsCentre)
{
    WeaponMgRule record;
    record.holeCount = 2;
    record.holes = {{{-30, 10}, {-30, -10}}};
    record.id = 6;
    const WeaponNode* sideways = WeaponNode::create(&record);
    // The mean of the two holes is (-30, 0), which points to 180 degrees. The node itself is not
    // rotated.
    EXPECT_NEAR(sideways->getFireDirection(), 180, 1e-3);
    EXPECT_EQ(sideways->getRotation(), 0);
    EXPECT_EQ(sideways->getHoleList().front(), Vec2(-30, 10));

    record.id = 5;
    const WeaponNode* centred = WeaponNode::create(&record);
    EXPECT_EQ(centred->getFireDirection(), 90);
    EXPECT_EQ(centred->getHoleList().size(), 1U);

    record.id = 6;
    // A hole count of 17 is refused with a message, and the gun falls back to one hole.
    record.holeCount = 17;
    EXPECT_EQ(WeaponNode::create(&record)->getHoleList().size(), 1U);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("the hole totall is 17")));
}

TEST_F(BarrageTest, FiredBulletsBlinkAndTheirMemoryReturnsToThePool)
{
    // The bullets' layer has to be in the scene for their blinking to run.
    add(BarrageMgr::shareBarrageMgr()->getBarrageLayer());
    rule.bulletType = 3;
    rule.fan = 0;
    rule.fanCount = 120;
    mount();
    cycle(6);
    EXPECT_THAT(enemyBullets().front()->getChildren().at(0)->getOpacity(),
                testing::AllOf(testing::Gt(0), testing::Lt(255)));

    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
    // The pool is shared, so it may hold more free blocks than the 120 returned here.
    EXPECT_GE(BulletNpc::freeBlocks(), 120U);
}
