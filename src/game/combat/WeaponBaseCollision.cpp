/*
 * Tests a weapon's shape against bullets, segments and circles, and takes off the life that a
 * bullet costs. The shape is either an outline, whose edges are stored relative to the gun and
 * moved to m_gunPosition for each test, or a circle about that position; setOutline switches to
 * the outline for good.
 */
#include "game/combat/WeaponBase.h"

#include <algorithm>

using engine::Vec2;

void WeaponBase::setOutline(std::span<const Vec2> points)
{
    m_segmentMode = true;
    m_outline = GeometryUtil::pairUp(points, kMaxOutlinePoints);
}

bool WeaponBase::isHitBy(BulletBase& bullet, Vec2& out) const
{
    if (!m_segmentMode)
        return m_collisionRadius >= 0
               && bullet.CollisionDetect(m_gunPosition, static_cast<float>(m_collisionRadius), out);
    return std::ranges::any_of(m_outline, [&](const Segment& edge) {
        return bullet.CollisionDetect(GeometryUtil::moved(edge, m_gunPosition).data(), out);
    });
}

bool WeaponBase::collisionDetect(BulletBase* bullet, Vec2& out)
{
    if (!m_status || !bullet || !isHitBy(*bullet, out))
        return false;
    m_life -= bullet->getPower();
    // Life 5 less power 5 is 0, which destroys; 1 is the least that survives.
    if (m_life >= 1) {
        report(WEAPON_EVENT_HIT);
    } else {
        // Cleared first, so that a handler of the event finds the weapon inactive.
        m_status = false;
        playAnimation(WeaponAnimation::Destroyed);
    }
    return true;
}

bool WeaponBase::calculateCross(const Vec2* segment, Vec2& out)
{
    if (!m_status)
        return false;
    if (m_segmentMode) {
        return std::ranges::any_of(m_outline, [&](const Segment& edge) {
            return GeometryUtil::segmentsCross(GeometryUtil::moved(edge, m_gunPosition).data(), segment, out);
        });
    }
    if (m_collisionRadius < 0 || !GeometryUtil::CollisionDetectCircle(segment, &m_gunPosition, m_collisionRadius))
        return false;
    out = m_gunPosition;
    return true;
}

bool WeaponBase::calculateCross(const Vec2& centre, float radius, Vec2& out)
{
    if (!m_status || radius < 0)
        return false;
    if (m_segmentMode) {
        for (const Segment& edge : m_outline) {
            // An edge counts by its middle alone: (0, 0) to (10, 0) on a gun at (100, 50) is
            // tested at (105, 50).
            const Vec2 middle = GeometryUtil::midpoint(edge[0], edge[1]) + m_gunPosition;
            if (GeometryUtil::squaredDistance(middle, centre) < radius * radius) {
                out = middle;
                return true;
            }
        }
        return false;
    }
    // Radii 10 and 5 reach 15; centres exactly 15 apart do not count.
    const float reach = static_cast<float>(m_collisionRadius) + radius;
    if (m_collisionRadius < 0 || GeometryUtil::squaredDistance(centre, m_gunPosition) >= reach * reach)
        return false;
    out = GeometryUtil::midpoint(centre, m_gunPosition);
    return true;
}
