/*
 * Checks the bombs of the planes, from the path of a single helper plane up to whole skills.
 * PlaneTrack is tested alone with known points; the Bomb tests then start a skill on a plane, let
 * frames pass and look at its helpers, the damage and the signals. A skill reports through the
 * callback given at its start, so recorder() must be passed to startBigSkill() where signals are
 * expected.
 */
#include "game/player/skill/BigSkill.h"

#include "game/player/Hangar.h"
#include "game/player/skill/CallPlane.h"
#include "game/player/skill/PlaneTrack.h"

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

TEST(PlaneTrack, FliesLinesAndArcsAndStartsOverOnReset)
{
    struct Flight {
        Vec2 start, end;
        float startAngle, endAngle;
        Vec2 halfway;
        float lastHeading;
    };
    // Equal angles give a straight line, different ones an arc. In the last row the flight turns
    // from heading 90 to 0 around (100, 0) with radius 100, so halfway it is at 100 - 70.71 =
    // 29.29 across and 70.71 up.
    const Flight flights[] = {
        {{0, 0}, {100, 100}, 90, 90, {50, 50}, 90},
        {{0, 0}, {-100, 100}, 0, 0, {-50, 50}, 135},
        {{5, 5}, {5, 5}, 0, 0, {5, 5}, 0},
        {{60, 200}, {70, 300}, 60, 90, {71.58, 249.34}, 90},
        {{0, 0}, {100, 100}, 90, 0, {29.29, 70.71}, 0},
    };
    for (const Flight& flight : flights) {
        PlaneTrack* track = PlaneTrack::create(flight.start, flight.end, flight.startAngle, flight.endAngle, 1);
        // The second run starts after resetTrack() and must match the first. A flight takes one
        // second: at its very end the track still counts as running, and only the next update
        // finishes it, without moving past the end.
        for (int run = 0; run < 2; ++run, track->resetTrack()) {
            track->update(0.5F);
            EXPECT_THAT(track->getPositioin(), IsNear(flight.halfway, 0.02));
            track->update(0.5F);
            EXPECT_TRUE(track->getStatus());
            track->update(0.5F);
            EXPECT_FALSE(track->getStatus());
            EXPECT_THAT(track->getPositioin(), IsNear(flight.end, 0.02));
            EXPECT_NEAR(track->getDirectioin(), flight.lastHeading, 0.01);
        }
    }
    engine::releaseFrameObjects();
}

class Bomb : public Hangar {
protected:
    BigSkillCallback recorder()
    {
        // Stores the type and not the skill itself, so the list can be read after the skill has
        // gone.
        return [this](BigSkill* skill, BigSkillSignal signal) { m_signals.emplace_back(skill->getType(), signal); };
    }

    /// Seconds until the plane's bomb is over.
    double timeBomb(PlayerBase* plane)
    {
        // Counts frames and not real time, so the result does not depend on how fast the test
        // runs.
        const int start = frame();
        EXPECT_TRUE(waitUntil([&] { return plane->isBigSkillFinish(); }, 20));
        return static_cast<double>(frame() - start) / playtest::kFramesPerSecond;
    }

    std::vector<std::pair<int, BigSkillSignal>> m_signals;
};

TEST_F(Bomb, EachPlaneCallsItsOwnKindForItsOwnTime)
{
    struct Case {
        int plane, kind;
        std::size_t planes;
        double seconds;
    };
    // Each row gives the plane, its kind of bomb, how many helper planes it has and how long it
    // lasts.
    const Case cases[] = {{0, BigSkill::Call1, 2, 7.3}, {1, BigSkill::Clean1, 1, 1}, {2, BigSkill::Call2, 10, 9},
                          {3, BigSkill::Clean3, 3, 1},  {4, BigSkill::Clean2, 1, 1}, {5, BigSkill::Call3, 5, 8.25}};
    for (const auto& [type, kind, planes, seconds] : cases) {
        SCOPED_TRACE(type);
        PlayerBase* plane = addPlane(type);
        m_signals.clear();
        plane->startBigSkill(&scene(), 14, recorder());
        EXPECT_EQ(plane->getBigSkill()->getPlanes().size(), planes);
        // Allows up to 0.14 seconds over the nominal time but nothing under it: 7.3 accepts 7.3 to
        // 7.44.
        EXPECT_NEAR(timeBomb(plane), seconds + 0.07, 0.07);
        EXPECT_THAT(m_signals, ElementsAre(Pair(kind, BigSkillSignal::Start), Pair(kind, BigSkillSignal::End)));
    }
}

TEST_F(Bomb, TheChainOfThreeSweepsIsOneSkill)
{
    PlayerBase* plane = addPlane(PlaneType::kS07);
    EnemyNode* gateBoss = addEnemy({.place = {320, 700}, .sizeClass = 3});
    gateBoss->setOrders({.gateBoss = true, .drops = {}});

    plane->startBigSkill(&scene(), 14, recorder());
    EXPECT_NEAR(timeBomb(plane), 3.1, 0.1);
    // Each of the three sweeps takes 18000, which makes 54000. The start is reported by the first
    // link and the end by the last, with nothing in between.
    EXPECT_EQ(damageOf(gateBoss), 3 * 18000);
    EXPECT_THAT(m_signals, ElementsAre(Pair(BigSkill::Clean1, BigSkillSignal::Start),
                                       Pair(BigSkill::Clean3, BigSkillSignal::End)));

    // Without a parent it flies under the plane. Stopped in its second link, it does no more harm.
    plane->startBigSkill();
    // After 1.5 seconds only the first sweep has struck, which adds one 18000 to the earlier
    // three. The three seconds after the stop would cover the rest of the chain.
    wait(1.5);
    plane->stopBigSkill();
    EXPECT_TRUE(plane->isBigSkillFinish());
    wait(3);
    EXPECT_EQ(damageOf(gateBoss), 4 * 18000);
}

TEST_F(Bomb, ItsPlanesStopBulletsOnlyWhileItRunsAndStartOverWhenDroppedAgain)
{
    PlayerBase* plane = addPlane(PlaneType::kXfu5);
    plane->startBigSkill();
    wait(4.5);
    // The reference is used again after the bomb has been stopped and restarted, so the skill must
    // keep its helper planes and not build new ones.
    const CallPlane& bomber = *plane->getBigSkill()->getPlanes().front();
    EXPECT_THAT(bomber.getPlanePosition(), IsNear(Vec2(160, 600), 0.01));
    BulletBase* bullet = addEnemyBullet({100, 620});
    EXPECT_TRUE(plane->collisionDetect(bullet));

    plane->stopBigSkill();
    // The same bullet at the same place is no longer stopped, and the life check shows that it did
    // not hurt the plane either.
    EXPECT_FALSE(plane->collisionDetect(bullet));
    EXPECT_EQ(plane->getRemainLife(), plane->getLife());

    plane->startBigSkill();
    // Before its first frame the bomber is parked off the screen, not left where the last bomb
    // stopped it. One frame later it is at the start of its path.
    EXPECT_EQ(bomber.getPlanePosition(), Vec2(-300, -300));
    step();
    EXPECT_EQ(bomber.getPlanePosition(), Vec2(160, 0));
    EXPECT_NEAR(timeBomb(plane), 7.35, 0.07);
}

TEST_F(Bomb, ArcsJoinTheLinesAroundThemWithoutAJump)
{
    PlayerBase* plane = addPlane(PlaneType::kBf109);
    plane->startBigSkill();
    const CallPlane& fighter = *plane->getBigSkill()->getPlanes().at(4);
    wait(1.2);
    // Headings count anticlockwise from the right and rotations clockwise from straight up, so a
    // heading of 59.04 is a rotation of 30.96.
    EXPECT_NEAR(fighter.getBody()->getRotation(), 90 - 59.04, 0.01);

    // Compares each frame with the one before, so a gap where a line meets an arc would show as a
    // step of more than 8.
    for (Vec2 last = fighter.getPlanePosition(); fighter.getAlive(); last = fighter.getPlanePosition()) {
        step();
        ASSERT_THAT(fighter.getPlanePosition(), IsNear(last, 8));
    }
    EXPECT_THAT(fighter.getPlanePosition(), IsNear(Vec2(0, 800), 2));
}

TEST_F(Bomb, NeedsAKindAndItsSweepPlanes)
{
    // The endless plane has no bomb. Starting one does nothing and logs nothing, since the only
    // error taken below is that of type 6.
    addPlane(PlaneType::kEndless)->startBigSkill();
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(BigSkill::createWithType(6), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("BigSkill::createWithType err!"));

    PlayerBase* plane = addPlane(PlaneType::kS07);
    // Without the pictures of its sweep planes the skill cannot be built. The plane must then
    // count as finished, or it would wait for a bomb that never ends.
    emptySheet("role/hero/17/17.plist");
    plane->startBigSkill();
    EXPECT_TRUE(plane->isBigSkillFinish());
    EXPECT_THAT(takeErrors(), Contains("PlayerBase::initBigSkill create bigSkill 2 fail!"));
}

} // namespace
