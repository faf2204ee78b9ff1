/*
 * Tests a plane's life from creation to death and removal: steering, entrance, damage,
 * invincibility and revival. Hits are made by hand, by handing the plane a bullet and looking at
 * what it returns, and the blood is taken by the callback that the hangar registered, in answer to
 * the hit event. The list of events therefore shows both what the plane noticed and in which
 * order. Expected places start from (320, 200), where a plane is added.
 */
#include "game/player/Hangar.h"

#include "engine/scene/SpriteBatch.h"
#include "game/player/shield/ShieldItem.h"
#include "game/player/wing/WingPlane.h"

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Plane : public Hangar {
protected:
    // With several looks joined by `|`, all of them must be on.
    static bool shows(const PlayerBase* plane, int look) { return (plane->getAnimationState() & look) == look; }

    static bool shoot(PlayerBase* plane, int power)
    {
        BulletBase* bullet = addEnemyBullet(plane->getPlanePosition() + Vec2(5, 0), 0, power);
        // The bullet is marked as spent beforehand. The plane still reports a hit on it, as the
        // tests below expect, so the result does not depend on this mark.
        bullet->setVaild(false);
        return plane->collisionDetect(bullet);
    }
};

TEST_F(Plane, EveryTypeIsBuiltWithBothLooks)
{
    const std::pair<int, int> bloodByType[] = {{0, 590}, {1, 360}, {2, 430}, {3, 435}, {4, 385}, {5, 300}, {22, 635}};
    for (const auto& [type, blood] : bloodByType) {
        for (const bool preview : {false, true}) {
            const PlayerBase* plane = PlayerBase::create(type, preview);
            ASSERT_NE(plane, nullptr) << type;
            EXPECT_EQ(plane->getLife(), blood) << type;
            // A preview has no shadow and a plane for play has one, so "no shadow" must equal
            // `preview`.
            EXPECT_EQ(plane->getShadow() == nullptr, preview) << type;
        }
    }
    EXPECT_EQ(PlayerBase::create(PlaneType::kEndless, false)->getRemainLife(), 10'000'000);
    EXPECT_EQ(PlayerBase::create(PlaneType::kS07, false)->getBody()->getChildren().size(), 2U);
}

TEST_F(Plane, CreationFailsWithoutATypeABodyOrARecord)
{
    const auto expectFailure = [this](int type, bool preview, const char* reason) {
        EXPECT_EQ(PlayerBase::create(type, preview), nullptr);
        // Taken once and kept, because both checks below look at the same lines.
        const std::vector<std::string> lines = takeErrors();
        EXPECT_THAT(lines, Contains(HasSubstr(reason)));
        EXPECT_THAT(lines, Contains("PlayerBase::create err!"));
    };
    // Nothing is restored between the cases. Each later one runs with the earlier sheets and
    // tables still empty, and must nevertheless name its own reason.
    expectFailure(6, false, "the type is err, 6");
    emptySheet("role/hero/player_pre.plist");
    expectFailure(5, true, "player_pre_5.png");
    replaceTable("player", "playerAnimation", "[]");
    expectFailure(5, false, "get animation err!");
    replaceTable("player", "playerLife", "[]");
    expectFailure(5, false, "get ConfigPlayerLife err!");
    replaceTable("player", "player", "[]");
    expectFailure(5, false, "get playerConfig err!");
}

TEST_F(Plane, FollowsTheFingerInTheSameFrameAndStaysOnScreen)
{
    PlayerBase* plane = addPlane();
    // The finger does not touch the plane itself. What counts is how far it moves: (20, 25) takes
    // the plane from (320, 200) to (340, 225).
    press({100, 100});
    moveFinger({120, 125});
    step();
    EXPECT_THAT(plane->getPlanePosition(), IsNear(Vec2(340, 225), 0.01));
    EXPECT_EQ(plane->getBody()->getPosition(), plane->getPlanePosition());

    // A leap is flown at the plane's speed, 40 px a frame.
    moveFinger({620, 125});
    step();
    EXPECT_THAT(plane->getPlanePosition(), IsNear(Vec2(380, 225), 0.01));
    // The finger's 500 px would lead to x = 840, but the plane stops at the right edge, 640.
    wait(1);
    EXPECT_THAT(plane->getPlanePosition(), IsNear(Vec2(640, 225), 0.01));
}

TEST_F(Plane, BanksOnlyForStepsOfMoreThanTenPixels)
{
    PlayerBase* fighter = addPlane();
    PlayerBase* fortress = addPlane(PlaneType::kS07);
    press({300, 100});
    // Steps are measured from the finger's last place: 300 to 311 is 11 px and banks, 311 to 321
    // is exactly 10 and does not, and 321 to 310 is 11 to the left.
    const std::pair<int, int> moves[] = {
        {311, PlaneLook::BankRight}, {321, PlaneLook::Normal}, {310, PlaneLook::BankLeft}};
    for (const auto& [x, look] : moves) {
        moveFinger({x, 100});
        EXPECT_TRUE(shows(fighter, look)) << x;
        // This type keeps its level look through the same moves.
        EXPECT_TRUE(shows(fortress, PlaneLook::Normal)) << x;
    }
    release();
    EXPECT_TRUE(shows(fighter, PlaneLook::Normal));
}

TEST_F(Plane, OneFingerSteersUntilItIsLiftedOrCancelled)
{
    PlayerBase* plane = addPlane();
    const auto finger = [](int id) { return engine::Touch{id, {100, 100}, {}, {}}; };
    EXPECT_TRUE(plane->touchBegan(finger(1)));
    // The first finger still holds the plane, so a second one is refused.
    EXPECT_FALSE(plane->touchBegan(finger(2)));
    plane->touchEnded(finger(1));

    // Going to the background cancels the touch.
    press({100, 100});
    runtime().enterBackground();
    runtime().enterForeground();
    // If the old touch still held the plane, this drag would not move it from x = 320.
    drag({100, 100}, {150, 100}, 0.2);
    EXPECT_THAT(plane->getPlanePosition(), IsNear(Vec2(370, 200), 0.01));
}

TEST_F(Plane, FrozenItIgnoresOrdersButFinishesItsFlight)
{
    PlayerBase* plane = addPlane();
    // Ordered before the freeze, so this flight goes on, even past the usual limits of steering.
    // It has to cover its 900 px before the drag below ends.
    plane->MoveTo(320, 1100, 2000, false);
    plane->freeze();
    plane->MoveTo(0, 0, 2000, true);
    plane->startFire();
    plane->startBigSkill();
    drag({100, 100}, {200, 100}, 0.5);

    EXPECT_THAT(plane->getPlanePosition(), IsNear(Vec2(320, 1100), 0.01));
    EXPECT_FALSE(shoot(plane, 10));
    // The one event comes from the freeze. The orders to fire and to start the big skill, and the
    // shot, add none.
    EXPECT_THAT(takeEvents(), ElementsAre(PLAYER_EVENT_FIRE_OFF));
}

TEST_F(Plane, EntranceEndsAtTheStartingPlaceWithFireOn)
{
    PlayerBase* plane = addPlane();
    plane->setMgGrade(0);
    plane->addWingPlane(6);
    plane->playEntance(1.3F, 1.2F, {320, 0}, {320, 520});
    // A little before half of the 1.3 s, the plane is close to the far point of its entrance.
    wait(0.62);
    EXPECT_THAT(plane->getBody()->getPosition(), IsNear(Vec2(320, 520), 15));
    EXPECT_TRUE(plane->isfreezed());
    EXPECT_FALSE(plane->getWingPlanes().front()->isVisible());

    // Now 1.42 s have passed, so the entrance is over. The plane rests at y = 240, which is
    // neither of the two points passed in.
    wait(0.8);
    EXPECT_EQ(plane->getBody()->getPosition(), Vec2(320, 240));
    EXPECT_EQ(plane->getBody()->getScale(), 1);
    EXPECT_TRUE(plane->getWingPlanes().front()->isVisible());
    EXPECT_EQ(takeEvents().back(), PLAYER_EVENT_FIRE_ON);
}

TEST_F(Plane, FlashesWhenHitAndBreaksBelowThirtyPercent)
{
    PlayerBase* plane = addPlane();
    EXPECT_TRUE(shoot(plane, 200));
    wait(2);
    // This leaves 90 of 300, exactly thirty percent, which is not yet broken. The single point
    // taken below leaves 89 and crosses the limit.
    EXPECT_TRUE(shoot(plane, 10));
    wait(2);
    EXPECT_EQ(plane->getRemainLife(), 90);
    EXPECT_TRUE(shows(plane, PlaneLook::RedFlashOn | PlaneLook::Normal));
    wait(0.2);
    EXPECT_TRUE(shows(plane, PlaneLook::RedFlashOff));

    shoot(plane, 1);
    // A drag this fast would bank a sound plane; a broken one keeps its broken look.
    drag({100, 100}, {300, 100}, 0.1);
    EXPECT_TRUE(shows(plane, PlaneLook::Broken | PlaneLook::TintOn));

    // Leaves a crack on the glass, to show that recovering removes it at once.
    plane->addBrokenEffect(3);
    plane->recoverBlood();
    EXPECT_EQ(plane->getRemainLife(), 300);
    EXPECT_FALSE(plane->isBroken());
    EXPECT_THAT(plane->getGlassLayer()->getChildren(), IsEmpty());
}

TEST_F(Plane, RamsOnlySmallAircraft)
{
    PlayerBase* plane = addPlane();
    const Vec2 here = plane->getPlanePosition();
    // All of these enemies except the third are right on the plane, so size and category decide.
    // The third is of the right kind but 60 px away.
    EXPECT_FALSE(plane->collisionDetectWithEnemy(addEnemy({.place = here, .sizeClass = 1})));
    EXPECT_FALSE(plane->collisionDetectWithEnemy(addEnemy({.place = here, .category = EnemyCategory::kGround})));
    EXPECT_FALSE(plane->collisionDetectWithEnemy(addEnemy({here + Vec2(0, 60)})));
    EXPECT_TRUE(plane->collisionDetectWithEnemy(addEnemy({here})));
    EXPECT_THAT(takeEvents(), ElementsAre(PLAYER_EVENT_HIT_ENEMY));
}

TEST_F(Plane, InvincibilitySpendsBulletsSilentlyAndCountsFromTheLastCall)
{
    PlayerBase* plane = addPlane();
    plane->setInvincibleStatus(5);
    wait(3);
    plane->setInvincibleStatus(5);
    // By now 7.9 s have passed since the first call but 4.9 since the second. The plane would be
    // vulnerable again if the time were not restarted.
    wait(4.9);
    EXPECT_TRUE(shoot(plane, 50));
    // Without a hit event, the hangar's callback takes no blood either.
    EXPECT_THAT(takeEvents(), IsEmpty());
    wait(0.2);
    EXPECT_FALSE(plane->isInvincible());

    // A time of 0 means without end, not an immediate end.
    plane->setInvincibleStatus(0);
    wait(20);
    EXPECT_TRUE(plane->isInvincible());
}

TEST_F(Plane, DiesOnceCrashesAndRevives)
{
    PlayerBase* plane = addPlane();
    plane->addShield(ShieldItem::create(0));
    plane->addWingPlane(6);
    const WingPlane* wing = plane->getWingPlanes().front();
    shoot(plane, 5000);
    // A dead plane no longer takes hits, so the second shot and the shield leave no trace in the
    // events below.
    EXPECT_FALSE(shoot(plane, 5000));
    plane->openShield(15, 10);
    EXPECT_EQ(plane->getRemainLife(), 0);
    EXPECT_FALSE(wing->isVisible());
    EXPECT_FALSE(plane->isBigSkillFinish());
    EXPECT_THAT(takeEvents(), ElementsAre(PLAYER_EVENT_HIT_BULLET, PLAYER_EVENT_FIRE_OFF, PLAYER_EVENT_KILLED));

    plane->playDieAction(2);
    wait(1.9);
    EXPECT_TRUE(plane->isVisible());
    wait(0.2);
    // The crash is over after 2 s: the plane is hidden and the freeze is lifted, ready for a
    // revival.
    EXPECT_FALSE(plane->isVisible() || plane->isfreezed());
    EXPECT_THAT(takeEvents(), ElementsAre(PLAYER_EVENT_FIRE_OFF, PLAYER_EVENT_DIE_OVER));

    plane->reviveLife();
    EXPECT_EQ(plane->getRemainLife(), 300);
    EXPECT_TRUE(plane->isVisible() && wing->isVisible() && wing->getWeapon(0)->isFiring());
    EXPECT_FALSE(plane->isBroken() || plane->getShadow()->isVisible());
    EXPECT_EQ(takeEvents().back(), PLAYER_EVENT_REVIVED);
}

TEST_F(Plane, GlassCracksFadeAwayAndPreviewsHaveNone)
{
    PlayerBase* plane = addPlane();
    // Goes one past both ends: -1 and 4 leave nothing, so four cracks remain from six calls.
    for (int crack = -1; crack <= 4; ++crack)
        plane->addBrokenEffect(crack);
    wait(11);
    EXPECT_EQ(plane->getGlassLayer()->getChildren().size(), 4U);
    wait(0.3);
    EXPECT_THAT(plane->getGlassLayer()->getChildren(), IsEmpty());

    // With this owner the plane has no batch for cracks, so the calls log that and draw nothing.
    plane->setOwnerId(1);
    plane->addBrokenEffect(0);
    plane->recoverBlood();
    EXPECT_EQ(countLogLines("the broken batch is NULL"), 3);
}

TEST_F(Plane, DestructionReportsNothingAndTakesItsWeaponsOutOfPlay)
{
    PlayerBase* plane = addPlane(PlaneType::kXfu5);
    plane->setPowerGun(0, true);
    plane->startPower();
    plane->startBigSkill(&scene(), 1);
    step();
    // Drops the events of the power shot and the skill, so that what is left below could come from
    // the removal alone.
    takeEvents();
    const std::size_t nodes = scene().getChildren().size();

    plane->removeFromParent();
    step();
    EXPECT_THAT(takeEvents(), IsEmpty());
    // The plane and one more node are gone from the scene.
    EXPECT_EQ(scene().getChildren().size(), nodes - 2);
    EXPECT_THAT(playerBullets<BulletBase>(), IsEmpty());
}

} // namespace
