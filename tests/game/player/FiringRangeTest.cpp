/*
 * Fires the planes' weapons in real stages and compares the damage with a table of expected
 * figures. FiringRange enters a stage, keeps its own enemies away and leaves the main gun silent;
 * Arsenal then runs each row of the table against a wall of enemies and against a boss. Each
 * weapon is fired, given time to land and measured before the next one starts, so that damage is
 * not credited to the wrong weapon. Further tests cover wing planes, death and revival, quitting
 * under fire and steering in the endless mode.
 */
#include "game/boss/BossMgr.h"
#include "game/data/PlaneType.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/player/Targets.h"
#include "game/player/shield/ShieldItem.h"
#include "game/player/wing/WingPlane.h"
#include "game/stage/GrivoGameMgr.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using engine::Vec2;
using testing::IsEmpty;

namespace {

constexpr Vec2 kFiringLine{320, 250};
constexpr Vec2 kTargetLine{320, 700};
constexpr int kSweepDamage = 18000;

/// A real stage whose own enemies stay away, and whose boss waits to be called.
/// With KESTRIX_SHOTS set to a folder, the tests save pictures of what they fire there.
class FiringRange : public GameTest {
protected:
    // The plane is chosen before the stage is entered, and enemies are switched off before the
    // intro is skipped. It ends with a cease-fire, so tests begin with an empty sky.
    void takeOff(int planeChoice, int stage)
    {
        BKSetIntegerForKey(SettingKey::kCurrentPlane, planeChoice);
        enterStage(stage);
        EnemyMgr::shareEnemyMgr()->setGenerateEnemyFlag(false);
        skipIntro();
        // The s07 would fire its power weapon by itself when charged.
        setFrameObserver([] { manager().getStatusBar()->setXuliCurrent(0); });
        plane()->setPosition(kFiringLine.x, kFiringLine.y);
        ceaseFire();
    }

    /// Stops the main gun, and lets what is in the air land.
    void ceaseFire()
    {
        plane()->stopFire();
        wait(2.5);
    }

    // Does nothing unless the variable is set. The name of a parameterised test loses its part up
    // to the slash, so AgainstEnemies/p40_5 becomes p40_5. Without a slash, find() gives npos,
    // adding 1 wraps it to 0, and nothing is erased.
    void shot(const std::string& subject)
    {
        if (const char* folder = std::getenv("KESTRIX_SHOTS")) {
            std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
            test.erase(0, test.find('/') + 1);
            screenshot().savePng(fmt::format("{}/{}-{}.png", folder, test, subject));
        }
    }

    static GrivoGameMgr& manager() { return *GrivoGameMgr::shareGrivoGameMgr(); }
};

// What a power weapon does to its targets: hurt them, remove their bullets, slow the bullets down
// or send them back.
enum class Effect { Damage, Swallows, Slows, Reflects };

// The expected figures of one plane at one grade. The same row serves both the wall and the boss,
// where only a share of the damage is expected.
struct Armament {
    const char* name;
    int choice;
    int grade;
    int volleyDamage;
    // Tied to the four seconds that fireMainGun() waits: change both together.
    int volleysInFourSeconds;
    Effect effect;
    /// The damage of a power shot; the number of holes or fields; the power of a reflected bullet.
    int amount;
    /// 0 for a squadron.
    int sweeps;
};

// Planes appear at a low and a high grade. Products show how a total comes about: 10 * 3 * 100 is
// 3000 for the p63 at grade 0, and 13 * 9 * 124 is 14508 at grade 6.
const Armament kArmaments[] = {
    {"p40", PlaneType::kP40, 0, 60, 30, Effect::Swallows, 1, 0},
    {"p40", PlaneType::kP40, 5, 130, 30, Effect::Swallows, 3, 0},
    {"p63", PlaneType::kP63, 0, 72, 34, Effect::Damage, 10 * 3 * 100, 1},
    {"p63", PlaneType::kP63, 6, 162, 34, Effect::Damage, 13 * 9 * 124, 1},
    {"bf109", PlaneType::kBf109, 0, 90, 30, Effect::Damage, 6 * 2 * 200, 0},
    {"bf109", PlaneType::kBf109, 7, 223, 30, Effect::Damage, 9 * 7 * 270, 0},
    {"hen", PlaneType::kHen, 0, 100, 30, Effect::Slows, 1, 1},
    {"hen", PlaneType::kHen, 8, 268, 30, Effect::Slows, 3, 1},
    {"xfu5", PlaneType::kXfu5, 0, 130, 26, Effect::Damage, 210 * 2 * 10, 0},
    {"xfu5", PlaneType::kXfu5, 9, 373, 26, Effect::Damage, 318 * 3 * 28, 0},
    {"go229", PlaneType::kGo229, 0, 130, 30, Effect::Reflects, 50, 1},
    {"go229", PlaneType::kGo229, 10, 420, 30, Effect::Reflects, 150, 1},
    {"s07", PlaneChoice::kS07, 0, 140, 30, Effect::Damage, 3 * 3 * 260, 3},
    {"s07", PlaneChoice::kS07, 10, 420, 30, Effect::Damage, 4 * 9 * 460, 3},
};

// Also gives the tests their names, such as p40_5, so name and grade together must be unique and
// hold only letters, digits and underscores.
void PrintTo(const Armament& armament, std::ostream* out)
{
    *out << armament.name << '_' << armament.grade;
}

// Holds the wall and the steps that both tests share. The weapon steps only fire and wait;
// takeDamage() does the measuring for the wall, and the boss test keeps its own sum.
class Arsenal : public FiringRange, public testing::WithParamInterface<Armament> {
protected:
    /// A row of large enemies that nothing flies past.
    void buildWall()
    {
        // Puts enemies at x 166, 321 and 476, all at height 700.
        for (const int x : {-155, 0, 155})
            m_wall.emplace_back(addEnemy({.place = kTargetLine + Vec2(x + 1, 0), .sizeClass = 1}));
    }

    /// The wall's damage since the last call.
    int takeDamage()
    {
        int total = 0;
        for (EnemyNode* enemy : m_wall) {
            total += damageOf(enemy);
            // Refilling the life makes the next measurement start from zero and keeps the wall
            // standing for the next weapon.
            enemy->setLife(enemy->getMaxLife());
        }
        return total;
    }

    void fireMainGun(const std::string& subject)
    {
        // takeOff() left the gun silent, and setting the grade is what makes it fire again.
        // Bullets still in the air after four seconds land during the cease-fire and count as
        // well.
        plane()->setMgGrade(GetParam().grade);
        wait(4);
        shot(subject);
        ceaseFire();
    }

    void startPower()
    {
        plane()->setPowerGun(GetParam().grade, true);
        plane()->startPower();
    }

    void finishPower()
    {
        // An assertion here leaves only this function, and the calling test goes on.
        ASSERT_TRUE(waitUntil([] { return plane()->isPowerFinish(); }, 12));
        // Gives the last shots time to land or leave. No player bullet may remain, or it would add
        // to the next measurement.
        wait(2.5);
        EXPECT_THAT(playerBullets<BulletBase>(), IsEmpty());
    }

    void expectPowerEffect();
    void dropBomb(const std::string& subject);

private:
    std::vector<engine::RefPtr<EnemyNode>> m_wall;
};

// Damage weapons are measured on the wall at once. The others are tested with a stream of enemy
// bullets, and then judged by what became of the bullets and by the damage that the wall did or
// did not take.
void Arsenal::expectPowerEffect()
{
    constexpr int kBullets = 20;
    const auto [name, choice, grade, volleyDamage, volleys, effect, amount, sweeps] = GetParam();
    startPower();
    if (effect == Effect::Damage) {
        wait(2.9);
        shot("power");
        finishPower();
        EXPECT_NEAR(takeDamage(), amount, 0.1 * amount);
        return;
    }

    // Counted before enemy bullets are added, while the player's bullets are only the holes or
    // fields of the weapon.
    const std::size_t fields = playerBullets<BulletBase>().size();
    std::vector<engine::RefPtr<BulletBase>> bullets;
    // Twenty bullets from x 230 to 401, four frames apart, so that they cross the fields one after
    // another.
    for (int i = 0; i < kBullets; ++i, step(4))
        bullets.emplace_back(addEnemyBullet({230 + 9 * i, 660}, 250));
    shot("power");
    wait(1.5);

    if (effect == Effect::Slows) {
        // Compares floats exactly, so the scale must be set to 0.1F itself and not worked out on
        // the way.
        EXPECT_EQ(std::ranges::count(bullets, 0.1F, &BulletBase::getSpeedScale), kBullets);
    } else {
        EXPECT_THAT(BarrageMgr::shareBarrageMgr()->getEnemyBarrage(), IsEmpty());
        EXPECT_EQ(plane()->getRemainLife(), plane()->getLife());
    }
    // Slowed bullets are still in the air and are removed before the weapon runs out. The list
    // above holds references, so the power of the bullets can still be read below.
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
    finishPower();

    if (effect == Effect::Reflects) {
        // A reflected bullet is known by its new power. At grade 0 the share is 0.4, so 8 of 20
        // are expected, with 6 either way for chance; at grade 10 it is 1, so all 20 must come
        // back. The wall must then have been hit by each of them once: 20 * 150 = 3000.
        const auto reflected = std::ranges::count(bullets, amount, &BulletBase::getPower);
        EXPECT_NEAR(reflected, kBullets * (0.4 + 0.06 * grade), grade == 0 ? 6 : 0.1);
        EXPECT_EQ(takeDamage(), reflected * amount);
    } else {
        EXPECT_EQ(fields, static_cast<std::size_t>(amount));
        EXPECT_EQ(takeDamage(), 0);
    }
}

void Arsenal::dropBomb(const std::string& subject)
{
    manager().PlayerBBFire();
    // Picks the moment for the picture: sweeps pass quickly, while a squadron needs longer to
    // arrive.
    wait(GetParam().sweeps > 0 ? 0.65 : 2.6);
    shot(subject);
    ASSERT_TRUE(waitUntil([] { return plane()->isBigSkillFinish(); }, 10));
    wait(1);
}

TEST_P(Arsenal, AgainstEnemies)
{
    const Armament& arms = GetParam();
    takeOff(arms.choice, 1);
    buildWall();

    fireMainGun("gun");
    // One volley more or less is allowed, since the last may fall on either side of the limit: 30
    // volleys of 60 are 1800, give or take 60.
    EXPECT_NEAR(takeDamage(), arms.volleysInFourSeconds * arms.volleyDamage, arms.volleyDamage);
    EXPECT_GT(manager().GetEenemyHited(), 0);

    expectPowerEffect();

    std::vector<engine::RefPtr<EnemyNode>> flock;
    // These weak enemies stand in front of the wall, at height 560, so the bomb has something to
    // kill while the wall measures its damage.
    for (const int x : {120, 220, 320, 420, 520})
        flock.emplace_back(addEnemy({.place = {x, 560}, .life = 100}));
    dropBomb("bomb");
    // The hen's blasts fall at random along its way.
    EXPECT_LE(std::ranges::count_if(flock, &EnemyNode::isAlive), arms.choice == PlaneType::kHen ? 2 : 0);
    EXPECT_GT(takeDamage(), 5000);
    // Kills by sweeps add to the kill score and kills by a squadron do not.
    EXPECT_EQ(manager().getKillScore() > 0, arms.sweeps > 0);
}

TEST_P(Arsenal, AgainstABoss)
{
    constexpr int kToughestCrab = 17;
    const Armament& arms = GetParam();
    takeOff(arms.choice, kToughestCrab);
    plane()->setInvincibleStatus(0);
    plane()->getShield()->stopShield();

    BossMgr& bosses = *BossMgr::shareBossMgr();
    bosses.EnableBossBorn();
    // The form is fetched only after this wait, when the boss has arrived and holds still.
    ASSERT_TRUE(waitUntil([&] { return bosses.getState() == BossState::Pausing; }, 30));
    BossForm& boss = *bosses.getCurrentForm();

    // The boss is healed in every frame, so that it outlasts every weapon, and the plane keeps below it.
    int damage = 0;
    // Replaces the observer of takeOff(), so it must empty the gauge itself. The loss is added up
    // before the boss is healed: at 940 of 1000 it adds 60, then KillBlood(-60) gives them back.
    setFrameObserver([&] {
        manager().getStatusBar()->setXuliCurrent(0);
        damage += boss.getFullLife() - boss.getLife();
        boss.KillBlood(boss.getLife() - boss.getFullLife());
        plane()->setPosition(boss.getBodyPosition().x, 150);
    });

    fireMainGun("boss-gun");
    const int gunDamage = arms.volleysInFourSeconds * arms.volleyDamage;
    // Reads the sum and sets it to zero for the next weapon. Between 45 and 105 percent of the
    // wall's figure passes, since not each shot finds the boss.
    EXPECT_NEAR(std::exchange(damage, 0), 0.75 * gunDamage, 0.3 * gunDamage);

    startPower();
    wait(2.9);
    shot("boss-power");
    finishPower();
    // For reflected bullets the number of hits is left to chance, but the damage must be a whole
    // multiple of one bullet's power. Holes and slowing fields must do none.
    if (arms.effect == Effect::Damage)
        EXPECT_NEAR(damage, 0.7 * arms.amount, 0.4 * arms.amount);
    else if (arms.effect == Effect::Reflects)
        EXPECT_EQ(damage % arms.amount, 0);
    else
        EXPECT_EQ(damage, 0);

    damage = 0;
    dropBomb("boss-bomb");
    // Each sweep strikes the boss exactly once, so three make 54000. A squadron's hits vary, and
    // 8000 to 14000 passes.
    if (arms.sweeps > 0)
        EXPECT_EQ(damage, arms.sweeps * kSweepDamage);
    else
        EXPECT_NEAR(damage, 11000, 3000);
    // The observer refers to the local damage and boss, so it must go before they do.
    setFrameObserver({});
}

INSTANTIATE_TEST_SUITE_P(EveryPlane, Arsenal, testing::ValuesIn(kArmaments), testing::PrintToStringParamName());

TEST_F(FiringRange, EveryKindOfWingPlaneFights)
{
    struct Kind {
        int type;
        int damagePerSecond;
    };
    takeOff(PlaneType::kP40, 1);
    // The main gun has been silent since takeOff(), so the damage is that of the wing planes. Kind
    // 6 should do 180 a second, or 900 in the five seconds, within a tenth.
    for (const auto [type, damagePerSecond] : {Kind{6, 180}, {7, 200}, {8, 240}, {9, 312}, {10, 220}, {11, 288}}) {
        const std::array targets{addEnemy({{165, 700}}), addEnemy({{321, 700}}), addEnemy({{475, 700}})};
        plane()->addWingPlane(type);
        for (WingPlane* wing : plane()->getWingPlanes())
            wing->startFire(0);
        wait(5);
        shot(std::to_string(type));
        ceaseFire();

        int damage = 0;
        for (const EnemyNode* target : targets)
            damage += damageOf(target);
        EXPECT_NEAR(damage / 5.0, damagePerSecond, 0.1 * damagePerSecond) << type;
        // Cleared only after the damage has been read. The next kind then gets targets of its own
        // with full life.
        EnemyMgr::shareEnemyMgr()->clearAllEnemy();
    }
}

TEST_F(FiringRange, ShotDownThePlaneComesBackBehindItsShield)
{
    takeOff(PlaneType::kP40, 1);
    plane()->setMgGrade(4);
    // Places each bullet just ahead of the plane's current position, and waits between them so
    // that they hit one by one.
    const auto rain = [this](int bullets) {
        for (int i = 0; i < bullets; ++i, wait(0.3))
            addEnemyBullet(plane()->getPlanePosition() + Vec2(3, 100), 400, 50);
        wait(0.2);
    };

    rain(5);
    // Once the blasts have faded, the broken look shows.
    wait(0.8);
    shot("broken");
    // Five bullets of 50 have taken 250 of 300. The next one brings the plane down.
    EXPECT_EQ(plane()->getRemainLife(), 50);
    rain(1);
    wait(0.6);
    shot("dying");
    EXPECT_TRUE(plane()->isDead());

    ASSERT_TRUE(waitUntil([] { return !plane()->isDead(); }, 4));
    // Spreads 24 bullets over the screen, from x 40 to 592 in five heights, for the revived plane
    // to meet.
    for (int i = 0; i < 24; ++i)
        addEnemyBullet({40 + 24 * i, 420 + 90 * (i % 5)});
    wait(0.35);
    shot("wave");
    rain(8);
    shot("shield");
    // Eight more bullets would be deadly, but the shield takes them all and the life stays full.
    // The gun has fallen from grade 4 back to 0.
    EXPECT_EQ(plane()->getRemainLife(), 300);
    EXPECT_EQ(plane()->getMgGrade(), 0);

    wait(2.5);
    rain(1);
    // The shield has run out after the wait, and a bullet costs 50 again.
    EXPECT_EQ(plane()->getRemainLife(), 250);
}

TEST_F(FiringRange, TheGameCanEndWithEveryWeaponInPlay)
{
    takeOff(PlaneType::kP40, 1);
    // Stops takeOff()'s observer from emptying the gauge in each frame.
    setFrameObserver({});
    const EnemyNode* held = addEnemy({{322, 520}});
    plane()->addWingPlane(PlaneType::kZhuizong);
    plane()->startPower();
    manager().PlayerBBFire();
    manager().PlayerShieldFire();
    wait(0.5);
    // Shows that a weapon is holding on to the enemy when the game is ended, so that the teardown
    // meets such a link.
    EXPECT_TRUE(held->isLocked());

    quit();
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(FiringRange, InTheEndlessModeThePlaneKeepsToItsRail)
{
    enterStage(SceneId::kEndless);
    EnemyMgr::shareEnemyMgr()->setGenerateEnemyFlag(false);
    skipIntro();
    press({320, 700});
    // The finger goes to the screen's edges, but the plane stops 40 short of them, at 600 and 40.
    // The finger's height changes from 900 to 20 while the plane stays at 240.
    for (const auto& [finger, x] : {std::pair{Vec2(640, 900), 600}, {Vec2(0, 20), 40}}) {
        slideTo(finger, 0.5);
        EXPECT_NEAR(plane()->getPosX(), x, 0.01);
        EXPECT_EQ(plane()->getPosY(), 240);
    }
}

} // namespace
