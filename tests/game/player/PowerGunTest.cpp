/*
 * Tests the power weapons, each with rows written for the case, so that places, speeds and damage
 * can be worked out by hand. A test first replaces the table, then creates a gun that fires from
 * (320, 300), and after that looks at the bullets and at what they do to enemies and enemy
 * bullets. Guns fire with a delay, so tests either wait for the volley or step a known number of
 * frames. Where several cases share one scene, the gun and its bullets are removed in between.
 */
#include "game/player/power/PowerGun.h"

#include "game/data/config/CConfigPower.h"
#include "game/enemy/BulletNpc.h"
#include "game/player/Hangar.h"
#include "game/player/power/BulletLaser.h"
#include "game/player/power/BulletMissile.h"
#include "game/player/power/BulletRocket.h"

#include <fmt/core.h>

using engine::Vec2;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Property;
using testing::SizeIs;

namespace {

// A piece of a JSON record, put in front of "content"; it must end with its comma. At 60 frames a
// second, 0.49 s are 29.4 frames, so a volley comes in the 30th.
constexpr const char* kVolley = R"("acc":700,"shootFreq":0.49,)";
constexpr const char* kProjectileRow = R"({"hit":70,"position":"0;0"})";
constexpr const char* kLaserRow = R"({"type":0,"hit":9,"position":"0;0"})";
constexpr const char* kHoleRow = R"({"type":1,"scope":60,"position":"0;0"})";
constexpr const char* kFieldRow = R"({"resource":0,"rotate":90,"zoom":1,"reduce":0.1,"position":"0;0"})";

class Power : public Hangar {
protected:
    /// Gives grade 0 of the table `count` such rows.
    void setRows(const char* table, const char* row, int count)
    {
        // The table then holds this one record, so guns of other grades cannot be created from it.
        replaceTable("power", table,
                     fmt::format(R"([{{"id":0,"grade":0,{}"content":{}}}])", kVolley, repeated(row, count)));
    }

    void setBarrier(int grade, int bounce)
    {
        // The id stays 0 whatever the grade, so the gun from fire(), which asks for 0, still gets
        // this row. The grade in it decides the power of the bullets sent back.
        replaceTable("power", "powerLight",
                     fmt::format(R"([{{"id":0,"grade":{},"type":0,"adsorb":0,"bounce":{},"hit":0,"position":"0;0"}}])",
                                 grade, bounce));
    }

    /// A gun of grade 0 at (320, 300), firing.
    static PowerGun* fire(int kind)
    {
        PowerGun* gun = add(PowerGun::create(kind, 0));
        gun->setPosition(320, 300);
        gun->startFire();
        return gun;
    }

    void waitForVolley()
    {
        // A failed assertion leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(waitUntil([] { return !playerBullets<BulletBase>().empty(); }, 1));
    }
};

TEST_F(Power, AShotRunsItsTimeAndThePlaneGoesBackToItsOwnGrade)
{
    PlayerBase* plane = addPlane(PlaneType::kS07);
    EXPECT_EQ(plane->getPowerGunGrade(), -1);
    EXPECT_FALSE(plane->isPowerFinish());
    plane->setPowerGun(2, true);

    // Grade 99 is brought down to 10, the highest grade, and holds for this shot. The plane's own
    // grade of 2 is untouched.
    plane->startPowerByGrade(99);
    // The shot ends between 4.1 and 4.3 s, so the two waits look at it just before and just after.
    wait(4.1);
    for (const int key : {1, 2, 3})
        EXPECT_TRUE(plane->getWeapon(key)->isFiring() && plane->getWeapon(key)->getGrade() == 10) << key;
    EXPECT_FALSE(plane->isPowerFinish());
    wait(0.2);
    EXPECT_TRUE(plane->isPowerFinish());
    EXPECT_EQ(plane->getWeapon(3)->getGrade(), 2);
    EXPECT_EQ(plane->getPowerGunGrade(), 2);
    EXPECT_THAT(takeEvents(), testing::ElementsAre(PLAYER_EVENT_POWER_ON));

    // This type carries no power gun, so arming and starting it raises no event.
    PlayerBase* unarmed = addPlane(PlaneType::kEndless);
    unarmed->setPowerGun(0, true);
    unarmed->startPower();
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Power, RowsPastTheLimitAreIgnored)
{
    struct Limit {
        int kind;
        const char *table, *row;
        std::size_t bullets;
    };
    const Limit limits[] = {
        {PowerKind::kLaser, "powerLaser", kLaserRow, 3},
        {PowerKind::kBlackHole, "powerBlackHole", kHoleRow, 16},
        {PowerKind::kEnergy, "powerEnergy", kFieldRow, 12},
        {PowerKind::kMissile, "powerMissile", kProjectileRow, 16},
        {PowerKind::kSuperMissile, "powerSuperMissile", kProjectileRow, 16},
    };
    for (const auto& [kind, table, row, bullets] : limits) {
        setRows(table, row, 20);
        PowerGun* gun = fire(kind);
        waitForVolley();
        EXPECT_THAT(playerBullets<BulletBase>(), SizeIs(bullets)) << table;
        // Otherwise this gun's bullets would be counted in the next round.
        gun->removeFromParent();
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
    }
}

TEST_F(Power, AGunWithoutItsPicturesNeverFires)
{
    const std::pair<int, const char*> sheets[] = {
        {PowerKind::kRocket, "rocket/rocket"},   {PowerKind::kMissile, "missile/missile"},
        {PowerKind::kEnergy, "energy/energy_0"}, {PowerKind::kLaser, "laser/laser"},
        {PowerKind::kLight, "light/light_0"},    {PowerKind::kSuperMissile, "supermissile/smissile_0"},
    };
    for (const auto& [kind, sheet] : sheets) {
        emptySheet(fmt::format("power/{}.plist", sheet));
        // The gun is created and says that it may fire even though its sheet is empty. What is
        // missing is the barrage, and that shows as an error.
        EXPECT_TRUE(fire(kind)->allowFire()) << sheet;
        wait(1.1);
        EXPECT_THAT(takeErrors(), Contains("PowerGun::startFire the m_barrage is null!")) << sheet;
    }
    // One past the highest grade.
    EXPECT_EQ(PowerGun::create(PowerKind::kLaser, 11), nullptr);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("PowerGun::init get ConfigPower err!")));
}

TEST_F(Power, TheLaserFollowsTheGunAndEndsAtTheNearestTarget)
{
    setRows("powerLaser", kLaserRow, 1);
    PowerGun* gun = fire(PowerKind::kLaser);
    const BulletLaser& laser = *playerBullets<BulletLaser>().at(0);
    const auto tip = [&] {
        step();
        return laser.getCollisionArea()[1];
    };
    EXPECT_EQ(tip(), Vec2(320, 1062));

    addEnemy({{330, 800}});
    addEnemy({{380, 600}});
    // At 60 px to the side, the enemy at (380, 600) still stops the beam, which ends 2 px above
    // its centre.
    EXPECT_THAT(tip(), IsNear(Vec2(320, 602), 0.01));
    // From x = 280 that enemy is 100 px to the side and missed. The one at (330, 800) is 50 px
    // away and becomes the end of the beam.
    gun->setPosition(280, 100);
    EXPECT_THAT(tip(), IsNear(Vec2(280, 802), 0.01));

    gun->stopFire();
    EXPECT_THAT(playerBullets<BulletLaser>(), IsEmpty());
}

TEST_F(Power, RocketsDropInThreesAndTheVolleyClockCarriesOver)
{
    setRows("powerRocket", kProjectileRow, 4);
    PowerGun* gun = fire(PowerKind::kRocket);
    // The gun fires for 25 frames, rests for 60 and fires for 5 more. These 30 frames of fire make
    // one volley, so the rest neither counts nor starts the clock again. Four rows of three
    // rockets make twelve.
    step(25);
    gun->stopFire();
    step(60);
    gun->startFire();
    step(5);

    const std::vector<BulletRocket*> rockets = playerBullets<BulletRocket>();
    ASSERT_THAT(rockets, SizeIs(12));
    for (const BulletRocket* rocket : rockets) {
        EXPECT_TRUE(engine::Rect(265, 236, 109, 43).contains(rocket->getPosition()));
        // The rockets leave at 180 px a second downwards and have been accelerated for one frame.
        EXPECT_NEAR(rocket->getVelocity().y, -180 + 700.0 / 60, 0.01);
        EXPECT_EQ(rocket->getPower(), 70);
    }
    gun->stopFire();
    wait(1);
    // They fly on without the gun. The upward acceleration has turned their fall into a climb
    // within this second.
    EXPECT_GT(rockets.front()->getPositionY(), 400);
}

TEST_F(Power, MissilesAreThrownOutStopAndClimbStraightUp)
{
    setRows("powerMissile", kProjectileRow, 5);
    PowerGun* gun = fire(PowerKind::kMissile);
    waitForVolley();
    // Stopped at once, so that no second volley joins the five missiles followed here.
    gun->stopFire();
    const std::vector<BulletMissile*> missiles = playerBullets<BulletMissile>();
    ASSERT_THAT(missiles, SizeIs(5));

    // The lowest place of each missile is where its throw has ended and its climb begins.
    std::vector<Vec2> lowest(missiles.size(), gun->getPosition());
    for (int i = 0; i < 50; ++i, step()) {
        for (std::size_t m = 0; m < missiles.size(); ++m)
            lowest[m] = std::ranges::min(lowest[m], missiles[m]->getPosition(), {}, &Vec2::y);
    }

    // Each stops speed * speed / (2 * 700) px along its throw.
    const Vec2 stops[] = {{0, -56}, {-99, -57}, {99, -57}, {-48, -28}, {48, -28}};
    for (std::size_t m = 0; m < missiles.size(); ++m) {
        EXPECT_THAT(lowest[m] - gun->getPosition(), IsNear(stops[m], 8)) << m;
        // From the lowest point on, x no longer changes: the climb is vertical.
        EXPECT_EQ(missiles[m]->getPositionX(), lowest[m].x) << m;
        const float speed = missiles[m]->getVelocity().y;
        const float height = missiles[m]->getPositionY() - lowest[m].y;
        // Speed * speed / (2 * height) gives the acceleration of the climb: 8 * 700 for the first
        // missile and 4 * 700 for the others.
        EXPECT_NEAR(speed * speed / (2 * height), m == 0 ? 5600 : 2800, 10) << m;
    }
}

TEST_F(Power, ABlackHoleSwallowsBulletsAndHoldsSmallAircraftUntilTheShotEnds)
{
    setRows("powerBlackHole", kHoleRow, 1);
    // Held by a reference of its own, because the test still looks at this bullet after the hole
    // has swallowed it.
    const engine::RefPtr<BulletBase> pulled(addEnemyBullet({320, 519}));
    // The hole opens 100 px above the gun, at (320, 400). This bullet is exactly 120 px away and
    // stays, while the one at 119 px is pulled.
    const BulletBase* beyond = addEnemyBullet({440, 400});
    // At exactly 20 px from the centre, a bullet is not pulled any further.
    const BulletBase* onTheEdge = addEnemyBullet({300, 400});
    const EnemyNode* small = addEnemy({{222, 400}});
    const EnemyNode* large = addEnemy({.place = {220, 400}, .sizeClass = 1});
    const EnemyNode* tank = addEnemy({.place = {220, 400}, .category = EnemyCategory::kGround});

    PowerGun* gun = fire(PowerKind::kBlackHole);
    step();
    // The first frame draws the bullet 13 px towards the centre.
    EXPECT_EQ(pulled->getPosition(), Vec2(320, 506));
    step(25);
    EXPECT_FALSE(pulled->getVaild());
    EXPECT_EQ(beyond->getPosition(), Vec2(440, 400));
    EXPECT_EQ(onTheEdge->getPosition(), Vec2(300, 400));
    EXPECT_TRUE(small->isLocked());
    EXPECT_EQ(large->getPosition(), Vec2(220, 400));
    EXPECT_EQ(tank->getPosition(), Vec2(220, 400));

    // It is placed once more, half a second after the start, and then stays.
    gun->setPosition(500, 100);
    wait(0.2);
    gun->setPosition(100, 100);
    wait(0.2);
    EXPECT_EQ(playerBullets<BulletBase>().at(0)->getPosition(), Vec2(500, 200));

    gun->stopFire();
    EXPECT_FALSE(small->isLocked());
    // The hole holds aircraft but does not hurt them.
    EXPECT_EQ(damageOf(small), 0);
}

TEST_F(Power, AFieldSlowsBulletsOnlyInsideItAndOnlyDuringTheShot)
{
    // Two fields lie on the same spot. The bullets are slowed to 0.1 and not to 0.01, so
    // overlapping fields do not multiply.
    setRows("powerEnergy", kFieldRow, 2);
    const BulletBase* passing = addEnemyBullet({320, 279}, 300);
    const BulletBase* inside = addEnemyBullet({320, 500}, 300);
    // This bullet lies 128 px to the side of the gun, exactly on the edge, and is not slowed.
    const BulletBase* onTheEdge = addEnemyBullet({448, 400});
    PowerGun* gun = fire(PowerKind::kEnergy);
    step();
    // The bullet has come down 5 px, from 279 to 274, and is now just inside the field. Ten frames
    // later it has left it at the bottom.
    EXPECT_FLOAT_EQ(passing->getSpeedScale(), 0.1F);
    step(10);
    EXPECT_EQ(passing->getSpeedScale(), 1);
    EXPECT_EQ(onTheEdge->getSpeedScale(), 1);
    // The first frame is flown at the full 5 px, since the field takes hold after the move; the
    // ten others at a tenth of that.
    EXPECT_NEAR(inside->getPositionY(), 500 - 5 - 10 * 0.5, 0.01);

    gun->stopFire();
    step();
    EXPECT_EQ(inside->getSpeedScale(), 1);
    EXPECT_EQ(inside->getSlowingField(), nullptr);
}

TEST_F(Power, TheBarrierSendsBackItsShareOfBulletsOnceEach)
{
    struct Barrier {
        int grade, bounce;
        std::size_t reflected;
        int power;
    };
    for (const auto& [grade, bounce, reflected, power] :
         {Barrier{2, 99, 1, 50}, {3, 99, 1, 100}, {9, 99, 1, 150}, {0, -1, 0, 0}}) {
        SCOPED_TRACE(grade);
        setBarrier(grade, bounce);
        // Two bands overlap, as on a plane with three guns.
        const std::array guns{fire(PowerKind::kLight), fire(PowerKind::kLight)};
        addEnemyBullet({350, 400}, 200);
        wait(0.25);

        // The bullet is taken out of the enemy's barrage in all four cases, also when the bounce
        // of -1 sends nothing back.
        EXPECT_THAT(BarrageMgr::shareBarrageMgr()->getEnemyBarrage(), IsEmpty());
        const std::vector<BulletNpc*> returning = playerBullets<BulletNpc>();
        // One bullet meets two bands and still comes back once.
        EXPECT_THAT(returning, SizeIs(reflected));
        // It returns straight up at three times its speed of 200. This and the checks below also
        // pass for an empty list, so the size above is what tests the last case.
        EXPECT_THAT(returning, Each(Property(&BulletNpc::getVelocity, IsNear(Vec2(0, 600), 0.01))));
        EXPECT_THAT(returning, Each(Property(&BulletNpc::getPower, power)));
        // A bullet sent back flies among the player's bullets but keeps the enemy as its owner.
        EXPECT_THAT(returning, Each(Property(&BulletNpc::getOwnerId, kEnemyOwner)));

        for (PowerGun* gun : guns)
            gun->removeFromParent();
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
    }
}

} // namespace
