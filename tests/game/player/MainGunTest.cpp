/*
 * Tests the main gun with tables written for each case, so that the expected numbers follow from a
 * few chosen values. A design is turned into three linked records, for bullets, barrage and gun,
 * and the gun is created once they are loaded. Tests of timing let frames pass and note when shots
 * are reported, while tests of a bullet's power or place fire one volley by hand and read the
 * bullets at once. The last test leaves the tables alone and drives the gun through a plane.
 */
#include "game/player/gun/MainGun.h"

#include "game/player/Hangar.h"
#include "game/player/gun/BarrageMain.h"
#include "game/player/gun/BulletMain.h"

#include <fmt/format.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class Gun : public Hangar {
protected:
    struct Design {
        // Places of the bullets to the side of their muzzle, in pixels. An empty list gives a
        // bullet group without content.
        std::vector<int> offsets = {0};
        // Damage of one shot from one muzzle, shared by the bullets that leave it.
        int hit = 100;
        // The number of muzzles, then x and y of each: "2,-50;0;50;0" puts one at (-50, 0) and one
        // at (50, 0).
        const char* holes = "1,0;0";
        bool sways = false;
        bool aims = false;
    };

    /// At (320, 100): three shots 105 ms apart, then a pause of 505 ms.
    MainGun* addGun(const Design& design)
    {
        std::vector<std::string> bullets;
        for (const int x : design.offsets)
            bullets.push_back(fmt::format(R"({{"track":0,"resource":50,"collision":0,"position":"{};0"}})", x));
        replaceTable("maingun", "mainGunBulletGroups",
                     fmt::format(R"([{{"id":7,"angle":0,"boomEffect":0,"content":[{}]}}])", fmt::join(bullets, ",")));
        // The records refer to each other by number: the gun names barrage 0, and the barrage
        // names bullet group 7.
        replaceTable("maingun", "mainGunBarrage",
                     fmt::format(R"([{{"id":0,"fireCount":3,"firefreq":105,"fireSpeed":600,"barrageGap":505,)"
                                 R"("swing":{:d},"bulletGroups":"7"}}])",
                                 design.sways));
        replaceTable("maingun", "mainGun",
                     fmt::format(R"([{{"id":0,"content":[{{"grade":0,"needCoin":0,"life":1,"hit":{},"rotateSpeed":0,)"
                                 R"("attackType":{:d},"barrage":0,"sound":0,"effect":0,"animation":0,"collision":"0",)"
                                 R"("hole":"{}"}}]}}])",
                                 design.hit, design.aims, design.holes));
        MainGun* gun = add(MainGun::create(0, 0));
        gun->setPosition(320, 100);
        return gun;
    }

    /// Fires once, and gives `property` of each bullet.
    template <typename Property>
    static std::vector<int> volley(MainGun* gun, Property property)
    {
        // Bullets of earlier volleys are removed first, or their values would be mixed with the
        // new ones.
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
        gun->fireBarrage(gun->getBarrage());
        std::vector<int> values;
        for (const BulletMain* bullet : playerBullets<BulletMain>())
            values.push_back(static_cast<int>(std::invoke(property, bullet)));
        return values;
    }

    static float offsetOf(const BulletMain* bullet) { return bullet->getPositionX() - 320; }
};

TEST_F(Gun, FiresInBurstsAndResumesWhereItStopped)
{
    MainGun* gun = addGun({});
    const int start = frame();
    std::vector<int> shots;
    gun->registerEventCallBack([&](WeaponEvent event, WeaponBase*) {
        if (event == WEAPON_EVENT_SHOT)
            shots.push_back(frame() - start);
    });

    // The burst ends at frame 21 and the stop comes at frame 30, with 22 of the 31 frames of pause
    // left. The 100 frames without fire do not count, so the next shot is due at 130 + 22 + 7 =
    // 159.
    gun->startFire();
    step(30);
    gun->stopFire();
    step(100);
    gun->startFire();
    step(45);
    // Seven frames between shots, 31 of pause.
    EXPECT_THAT(shots, ElementsAre(7, 14, 21, 159, 166, 173));
}

TEST_F(Gun, SharesItsDamageAmongTheBulletsOfEachMuzzle)
{
    // The shares add up to the full 100, with the odd point in the middle.
    EXPECT_THAT(volley(addGun({.offsets = {-9, 0, 9}}), &BulletMain::getPower), ElementsAre(33, 34, 33));
    // Both muzzles deal the full 5, as 2 + 3. The damage is not divided between muzzles.
    EXPECT_THAT(volley(addGun({.offsets = {-9, 9}, .hit = 5, .holes = "2,-50;0;50;0"}), &BulletMain::getPower),
                ElementsAre(2, 3, 2, 3));
    // Twenty bullets at the same place: a muzzle fires no more than sixteen of them.
    EXPECT_THAT(volley(addGun({.offsets = std::vector<int>(20)}), &BulletMain::getPower), SizeIs(16));

    // A gun holds sixteen muzzles; the record's further ones are ignored.
    std::vector<std::string> muzzles(20, "0;0");
    const std::string holes = fmt::format("20,{}", fmt::join(muzzles, ";"));
    EXPECT_THAT(volley(addGun({.holes = holes.c_str()}), &BulletMain::getPower), SizeIs(16));
}

TEST_F(Gun, OuterBulletsSwayMostAndTheMiddleOneKeepsToTheMuzzle)
{
    MainGun* gun = addGun({.offsets = {-30, -10, 3, 10, 30}, .sways = true});
    auto& barrage = dynamic_cast<BarrageMain&>(*gun->getBarrage());
    barrage.initSwing(0, 12, 15, 0.09F);
    // The bullets at 30 start 12 px nearer to the middle and those at 10 not quite 3 px, and the
    // one at 3 is drawn to 0.
    EXPECT_THAT(volley(gun, offsetOf), ElementsAre(-18, -7, 0, 7, 18));

    gun->startFire();
    std::vector<int> outermost;
    // The last bullet is the one designed for 30. Over 60 frames it should swing about 15 px to
    // either side of that, from 15 to 45.
    for (int i = 0; i < 60; ++i, step())
        outermost.push_back(volley(gun, offsetOf).back());
    EXPECT_NEAR(std::ranges::min(outermost), 15, 4);
    EXPECT_NEAR(std::ranges::max(outermost), 45, 4);
}

TEST_F(Gun, AimsAtTheNearestEnemyThatCanBeHit)
{
    MainGun* gun = addGun({.aims = true});
    step();
    // Without a target the gun points straight up.
    EXPECT_EQ(gun->getFireDirection(), 90);

    addEnemy({{320, 900}});
    // This enemy and the one at (520, 300) are equally far away, 200 px to the side and 200 up.
    // The expected 135 degrees rely on the one added first being chosen.
    EnemyNode* nearest = addEnemy({{120, 300}});
    addEnemy({{520, 300}});
    // These two are just 80 px away, nearer than the rest, but one cannot be hit and the other is
    // invisible.
    addEnemy({{400, 100}})->setOrders({.hittable = false, .drops = {}});
    addEnemy({{240, 100}})->setVisible(false);
    step();
    EXPECT_NEAR(gun->getFireDirection(), 135, 0.01);

    nearest->setStatus(0, EnemyStatus::Finished);
    step();
    EXPECT_NEAR(gun->getFireDirection(), 45, 0.01);
}

TEST_F(Gun, NeedsItsRecords)
{
    EXPECT_EQ(MainGun::create(99, 0), nullptr);
    EXPECT_THAT(takeErrors(), Contains("MainGun::init the ConfigMainGun is err!"));

    // A gun without bullets can be created; the error comes when it is to fire.
    MainGun* gun = addGun({.offsets = {}});
    gun->startFire();
    step(30);
    EXPECT_EQ(gun->getBulletInstance(), nullptr);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("initBulletList")));

    // The gun's own record from addGun() is still there, so it is the barrage that cannot be
    // found.
    replaceTable("maingun", "mainGunBarrage", "[]");
    EXPECT_EQ(MainGun::create(0, 0), nullptr);
    EXPECT_THAT(takeErrors(), Contains("MainGun::init the ConfigMainGunBarrage is err!"));
}

TEST_F(Gun, PickupsAndGradesPastTheCapFireThreeRings)
{
    PlayerBase* plane = addPlane();
    // Counts the bullets of power 100 in flight 0.37 s after a change. Each count starts from the
    // same place with no older bullets, so they can be compared.
    const auto ringBulletsAfter = [&](const std::function<void()>& change) {
        plane->setPosition(320, 430);
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
        change();
        wait(0.37);
        return std::ranges::count(playerBullets<BulletMain>(), 100, &BulletMain::getPower);
    };

    // The baseline: merely setting a grade fires no ring. The 96 below are three rings of 32.
    EXPECT_EQ(ringBulletsAfter([&] { plane->setMgGrade(4); }), 0);
    EXPECT_EQ(ringBulletsAfter([&] { plane->powerUpMg(false); }), 96);
    EXPECT_EQ(plane->getMgGrade(), 4);
    EXPECT_EQ(ringBulletsAfter([&] { plane->powerUpMg(true); }), 96);
    const WeaponBase* gun = plane->getWeapon(0);
    EXPECT_EQ(gun->getGrade(), 5);
    // Grade 6 is past the cap, so the grade stays 5 and the rings are fired instead.
    EXPECT_EQ(ringBulletsAfter([&] { plane->setMgGrade(6); }), 96);
    EXPECT_EQ(plane->getMgGrade(), 5);
    EXPECT_EQ(plane->getWeapon(0), gun);
}

} // namespace
