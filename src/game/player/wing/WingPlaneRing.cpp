/*
 * Moves a plane round the player on a ring, toward a direction near the closest enemy. rotateTo
 * turns a wanted angle into a number of frame steps, stepRing takes one of them, and updateRing
 * plans the next turn when none is left. Angles are in degrees, and positions are built from the
 * anchor at each step, so the ring travels with the player.
 */
#include "game/player/wing/WingPlane.h"

#include "game/enemy/EnemyMgr.h"
#include "game/util/GeometryUtil.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578F;
/// The pair brackets the enemy's direction by this much.
constexpr float kLeadAngle = 15;
constexpr int kHundredthsPerDegree = 100;
constexpr int kHundredthsPerTurn = 36000;

float directionOf(engine::Vec2 way)
{
    return GeometryUtil::calculateVectorAngle(way.x, way.y);
}

/// Adds whole turns until the angle reaches `floor`.
float raisedTo(float floor, float angle)
{
    while (angle < floor)
        angle += GeometryUtil::kFullTurn;
    return angle;
}

} // namespace

EnemyNode* WingPlane::getNearPlayerEnemy(float x, float y)
{
    const auto distanceOf = [&](const EnemyNode* enemy) {
        return GeometryUtil::squaredDistance(enemy->getPosition(), {x, y});
    };

    EnemyNode* nearest = nullptr;
    for (EnemyNode* enemy : EnemyMgr::shareEnemyMgr()->getEnemyList()) {
        if (enemy->isAlive() && (!nearest || distanceOf(enemy) < distanceOf(nearest)))
            nearest = enemy;
    }
    return nearest;
}

void WingPlane::chooseRingTarget()
{
    // With no living enemy the old id stays, and updateRing clears it when the turn is over.
    if (const EnemyNode* enemy = getNearPlayerEnemy(m_anchor.x, m_anchor.y)) {
        m_targetId = enemy->getInstanceId();
        leadEnemy(*enemy);
    }
}

void WingPlane::leadEnemy(const EnemyNode& enemy)
{
    // For an enemy straight above, at 90 degrees, the left plane goes to 105 and the right one to
    // 75.
    const float angle = directionOf(enemy.getPosition() - m_anchor) + (isLeft() ? kLeadAngle : -kLeadAngle);
    rotateTo(raisedTo(-GeometryUtil::kEpsilon, angle));
}

void WingPlane::rotateTo(float angle)
{
    // Starts from the plane's actual place, since the player may have moved since the last step.
    const engine::Vec2 spoke = m_planePosition - m_anchor;
    m_ring.angle = directionOf(spoke);
    m_ring.radius = spoke.length();
    // With a speed of 400 and a radius of 150 this is about 1.02 degrees a frame.
    m_ring.angleStep = m_moveSpeed / (m_actionRadius * m_actionRadius) * kDegreesPerRadian;

    // Picks the shorter way round. From 350 to 10 the difference is -340, raised to 20, so the
    // plane turns 20 degrees forward instead of 340 back.
    float turn = raisedTo(-1e-5F, angle - m_ring.angle);
    if (turn > GeometryUtil::kHalfTurn)
        turn -= GeometryUtil::kFullTurn;
    const float gap = m_actionRadius - m_ring.radius;

    // Twenty degrees at 1.02 make 19 steps, and the step is then stretched to 20 / 19 so that the
    // turn comes out whole. A turn below one degree with a gap smaller than m_moveSpeed gives no
    // steps.
    m_ring.steps = std::max(static_cast<int>(std::abs(std::trunc(turn)) / m_ring.angleStep),
                            std::abs(static_cast<int>(gap / m_moveSpeed)));
    if (m_ring.steps != 0) {
        m_ring.radiusStep = gap / static_cast<float>(m_ring.steps);
        m_ring.angleStep = turn / static_cast<float>(m_ring.steps);
    }
}

void WingPlane::updateRing()
{
    if (m_ring.steps >= 1) {
        stepRing();
        return;
    }

    const EnemyNode* target = EnemyMgr::shareEnemyMgr()->getEnemyById(m_targetId);
    if (target && target->isAlive()) {
        leadEnemy(*target);
    } else {
        rotateTo(m_offset.x < -GeometryUtil::kEpsilon ? GeometryUtil::kHalfTurn : 0);
        m_targetId = kNoTarget;
    }
}

void WingPlane::stepRing()
{
    // Works in whole hundredths to wrap the angle: 360.55 becomes 36055 and then 0.55. Raising it
    // above 0 first keeps the remainder from being negative, so -0.5 becomes 359.5.
    const int hundredths = static_cast<int>(raisedTo(1e-7F, m_ring.angle + m_ring.angleStep) * kHundredthsPerDegree);
    m_ring.angle = static_cast<float>(hundredths % kHundredthsPerTurn) / kHundredthsPerDegree;
    m_ring.radius = std::min(m_ring.radius + m_ring.radiusStep, m_actionRadius);

    const float radians = m_ring.angle * GeometryUtil::kRadiansPerDegree;
    setPosition(m_anchor.x + m_ring.radius * std::cos(radians), m_anchor.y + m_ring.radius * std::sin(radians));
    if (--m_ring.steps == 0)
        m_ring.angleStep = 0;
}
