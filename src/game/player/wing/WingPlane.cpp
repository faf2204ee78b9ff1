/*
 * Flies an escort plane in straight moves counted in frames. playerCallBack gives it the player's
 * place: ordinary types head for their offset from it, while the two seeking types only store it
 * as their anchor. For those two, updateAction picks an enemy, and update carries out the move and
 * then the ring or hunt step of the type.
 */
#include "game/player/wing/WingPlane.h"

#include "game/data/DesignSize.h"
#include "game/data/PlaneType.h"
#include "game/player/Creation.h"
#include "game/player/PlaneParts.h"

namespace {

constexpr float kCollisionRadius = 25;
constexpr float kDefaultSpeed = 400;

bool seeksEnemies(int type)
{
    return type == PlaneType::kZhineng || type == PlaneType::kZhuizong;
}

} // namespace

WingPlane* WingPlane::createWithType(int type)
{
    return createOrLog<WingPlane>("WingPlane::createWithType err!", &WingPlane::initWithType, type);
}

bool WingPlane::initWithType(int type)
{
    if (!PlaneType::isWing(type)) {
        engine::logError("WingPlane::initWithType the type is {}, err! ", type);
        return false;
    }

    m_planeType = type;
    m_ownerId = kEnemyOwner;
    m_collisionRadius = kCollisionRadius;
    m_moveSpeed = kDefaultSpeed;
    initAnimation();
    if (!m_body)
        return false;

    playAnimation(PlaneLook::Normal);
    setPosition(0, 0);
    setWeapon(0);
    if (seeksEnemies(type))
        schedule(&WingPlane::updateAction);
    scheduleUpdate();
    return true;
}

bool WingPlane::setWeapon(int grade)
{
    return fitMainGun(*this, grade);
}

void WingPlane::playerCallBack(float x, float y)
{
    if (seeksEnemies(m_planeType))
        m_anchor = {x, y};
    else
        moveTo(engine::Vec2(x, y) + m_offset);
}

void WingPlane::moveTo(float x, float y)
{
    const engine::Vec2 way = engine::Vec2(x, y) - m_planePosition;
    // No distance is left, and going on would divide by a length of 0.
    if (GeometryUtil::isZero(way.x) && GeometryUtil::isZero(way.y)) {
        m_velocity = {};
        m_moveSteps = 0;
        return;
    }

    // The velocity is per frame. At a speed of 400 and 60 frames a second it is about 6.67 units,
    // so a way of 100 units takes 15 steps.
    m_velocity = way * m_moveSpeed / (way.length() * kFramesPerSecond);
    // Either axis gives the same count, but one with no motion cannot be divided by. Rounding can
    // leave the plane up to half a step from the point.
    const float steps = GeometryUtil::isZero(m_velocity.x) ? way.y / m_velocity.y : way.x / m_velocity.x;
    m_moveSteps = static_cast<int>(std::lround(steps));
    // The way is shorter than half a step, so a single step covers it exactly.
    if (m_moveSteps < 1) {
        m_velocity = way;
        m_moveSteps = 1;
    }
}

void WingPlane::update(float /*dt*/)
{
    // Runs before the seeking code, which may replace the move for the next frame.
    if (m_moveSteps > 0) {
        setPosition(m_planePosition.x + m_velocity.x, m_planePosition.y + m_velocity.y);
        if (--m_moveSteps == 0)
            m_velocity = {};
    }

    if (m_planeType == PlaneType::kZhineng)
        updateRing();
    else if (m_planeType == PlaneType::kZhuizong)
        trackTarget(m_targetId);
}

void WingPlane::updateAction()
{
    if (m_planeType == PlaneType::kZhineng)
        chooseRingTarget();
    else
        chooseQuarry();
}

bool WingPlane::collisionDetect(BulletBase* bullet, engine::Vec2& out)
{
    if (!bullet) {
        engine::logError("WingPlane::collisionDetect the param node is err!");
        return false;
    }
    // A radius of 1 or less switches collisions off.
    return m_collisionRadius > 1 && bullet->CollisionDetect(m_planePosition, m_collisionRadius, out);
}

bool WingPlane::isLeft() const
{
    // An offset of 0 counts as left.
    return m_offset.x < 1e-8F;
}
