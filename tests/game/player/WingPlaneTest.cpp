/*
 * Checks how wing planes take up stations around the player, pick enemies, aim and return, and how
 * the swing actions move a node. The fixture adds one plane at a known place; most tests give it a
 * wing type, change the plane or the enemies, let time pass, and compare the wings' offsets,
 * bearings or positions with worked values. The last two tests drive the swing actions by hand on
 * bare nodes.
 */
#include "game/player/wing/WingPlane.h"

#include "game/player/Hangar.h"
#include "game/player/wing/WingSwing.h"

using engine::Vec2;
using testing::AnyOf;
using testing::IsEmpty;

namespace {

class Wings : public Hangar {
protected:
    Wings() { m_plane->setPosition(320, 300); }

    WingPlane& wing(std::size_t index) const { return *m_plane->getWingPlanes().at(index); }
    Vec2 offsetOf(std::size_t index) const { return wing(index).getPlanePosition() - m_plane->getPlanePosition(); }

    // Angle in degrees of the wing as seen from the plane, counterclockwise from the right: an
    // offset of (200, 346) gives about 60.
    float bearingOf(std::size_t index) const
    {
        return GeometryUtil::calculateVectorAngle(offsetOf(index).x, offsetOf(index).y);
    }

    PlayerBase* m_plane = addPlane();
};

TEST_F(Wings, FollowersKeepTheirStationsAndDirections)
{
    struct Formation {
        int type;
        std::vector<std::pair<Vec2, float>> stations;
    };
    const Formation formations[] = {
        {6, {{{-100, 0}, 90}, {{100, 0}, 90}}},
        {7, {{{-100, 0}, 100}, {{100, 0}, 80}}},
        {10, {{{-100, 0}, 75}, {{100, 0}, 105}}},
        {11, {{{-30, -50}, 90}, {{-50, -90}, 90}, {{30, -50}, 90}, {{50, -90}, 90}}},
    };
    for (const auto& [type, stations] : formations) {
        SCOPED_TRACE(type);
        // Each formation has to start here again, because the jump below leaves the plane at (200,
        // 500) and the next round would otherwise have no jump to lag behind.
        m_plane->setPosition(320, 300);
        m_plane->addWingPlane(type);
        m_plane->setPosition(200, 500);
        step();
        // The plane has jumped by (-120, 200), about 233 px. A follower still more than 200 px
        // from its station after one step is flying there, not being placed there.
        EXPECT_GT(offsetOf(0).distanceTo(stations[0].first), 200);

        wait(1);
        ASSERT_EQ(m_plane->getWingPlanes().size(), stations.size());
        for (std::size_t i = 0; i < stations.size(); ++i) {
            // The tolerance grows with the wing's own speed: 800 allows about 6.7 px, 980 about
            // 8.2 px.
            EXPECT_THAT(offsetOf(i), IsNear(stations[i].first, wing(i).getMoveSpeed() / 120));
            EXPECT_EQ(wing(i).getWeapon(0)->getFireDirection(), stations[i].second);
        }
    }
    // Relies on the four-wing formation being last in the table; with two wings, at(3) would
    // throw.
    EXPECT_THAT(wing(3).getMoveSpeed(), AnyOf(800, 860, 920, 980));

    m_plane->addWingPlane(5);
    EXPECT_THAT(m_plane->getWingPlanes(), IsEmpty());
}

TEST_F(Wings, TheRingBracketsTheNearestEnemyAndRestsAtTheSides)
{
    m_plane->addWingPlane(PlaneType::kZhineng);
    m_plane->setWingPlaneGrade(2);
    wait(1);
    EXPECT_THAT(offsetOf(0), IsNear(Vec2(-100, 0), 0.01));

    EnemyNode* far = addEnemy({{100, 900}});
    // Seen from the plane at (320, 300) this enemy lies at (200, 346), so at 60 degrees and about
    // 400 px; the other one is about 640 px away. The two wings should stand 15 degrees to either
    // side of that line.
    EnemyNode* near = addEnemy({{520, 646}});
    wait(1);
    EXPECT_NEAR(bearingOf(0), 60 + 15, 6);
    EXPECT_NEAR(bearingOf(1), 60 - 15, 6);
    EXPECT_NEAR(offsetOf(0).length(), 150, 5);
    // The aim is taken from the weapon's own position, so it differs slightly from the 60 degrees
    // seen from the plane.
    const Vec2 way = near->getPosition() - wing(1).getWeapon(0)->getPosition();
    EXPECT_NEAR(wing(1).getWeapon(0)->getFireDirection(), GeometryUtil::calculateVectorAngle(way.x, way.y), 0.1);

    far->setStatus(0, EnemyStatus::Finished);
    near->setStatus(0, EnemyStatus::Finished);
    wait(1);
    // With no enemy left the wings go to the sides but keep the ring's radius of 150, not the 100
    // they had at first.
    EXPECT_THAT(offsetOf(0), IsNear(Vec2(-150, 0), 2));
    EXPECT_THAT(offsetOf(1), IsNear(Vec2(150, 0), 2));
}

TEST_F(Wings, HuntersAppearBelowOneEnemyAtATimeAndComeHome)
{
    constexpr float kWobble = 16;
    m_plane->addWingPlane(PlaneType::kZhuizong);
    EnemyNode* small = addEnemy({{320, 600}});
    EnemyNode* tank = addEnemy({.place = {100, 900}, .sizeClass = 1, .category = EnemyCategory::kGround});
    step(3);
    EXPECT_TRUE(wing(0).getAnimationState() & PlaneLook::Broken);
    wait(0.2);
    EXPECT_FALSE(wing(0).getAnimationState() & PlaneLook::Broken);
    // The tank is at (100, 900): the wings hover 10 px to either side of it, one 150 px below and
    // the other 175 px.
    EXPECT_THAT(wing(0).getPlanePosition(), IsNear(Vec2(90, 750), kWobble));
    EXPECT_THAT(wing(1).getPlanePosition(), IsNear(Vec2(110, 725), kWobble));

    // A nearer enemy later in the list would win a new choice, but the hunt keeps to its quarry.
    EnemyNode* latecomer = addEnemy({{320, 500}});
    step(2);
    EXPECT_EQ(WingPlane::getTrackEnemy(WingPlane::kNoTarget, 320, 300), latecomer);
    EXPECT_EQ(wing(0).getTargetId(), tank->getInstanceId());

    latecomer->setStatus(0, EnemyStatus::Finished);
    tank->setStatus(0, EnemyStatus::Finished);
    wait(0.2);
    // The small enemy at (320, 600) is the last one alive, so the second wing moves on to 30 px
    // right of it and 165 px below.
    EXPECT_THAT(wing(1).getPlanePosition(), IsNear(Vec2(350, 435), kWobble));

    small->setStatus(0, EnemyStatus::Finished);
    wait(0.2);
    EXPECT_THAT(offsetOf(0), IsNear(Vec2(-100, 0), kWobble));
}

TEST_F(Wings, ASwingTurnsAtItsBoundWithoutMoving)
{
    engine::Node* node = engine::Node::create();
    node->setPosition({100, 7});
    SwingAction* swing = SwingAction::create(0, 0, 10, 0.1F);
    swing->startWithTarget(node);

    // The second period carries it past the bound; then it turns, and catches up with the period at once.
    for (const float x : {100, 95, 90, 85, 85, 90, 95}) {
        swing->step(0.05F);
        EXPECT_THAT(node->getPosition(), IsNear(Vec2(x, 7), 0.001));
        EXPECT_FALSE(swing->isDone());
    }
}

TEST_F(Wings, ACopiedSwingGoesOnAndAReversedOneMirrorsIt)
{
    const WingSwing* swing = WingSwing::create(1, 5, 10, 0.1F);
    const auto travelOf = [](SwingAction* action) {
        engine::Node* node = engine::Node::create();
        action->startWithTarget(node);
        // A new node per call and a single update make the final x the whole distance travelled.
        action->update(1);
        return node->getPositionX();
    };
    EXPECT_FLOAT_EQ(travelOf(swing->clone()), 5);
    EXPECT_FLOAT_EQ(travelOf(swing->reverse()), -5);
}

} // namespace
