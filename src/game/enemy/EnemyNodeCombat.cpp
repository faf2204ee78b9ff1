/*
 * Decides what a bullet, a line or a circle meets on the unit, turns bullet damage into events,
 * and keeps the life bar in step with the remaining life. The shape tests try the turrets before
 * the outline and report nothing unless the unit is alive and hittable. Damage to the body lowers
 * m_life, and executeEvent then carries out the consequences, so the status is read here but not
 * written.
 */
#include "game/enemy/EnemyNode.h"

#include "engine/core/Log.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/Outline.h"
#include "game/stage/LifeBarMgr.h"

using engine::Vec2;

namespace {

constexpr float kBrokenFraction = 0.5f;
constexpr float kSmallestCircle = 1e-4f;
constexpr float kLifeBarGap = 10;

} // namespace

bool EnemyNode::collisionDetect(BulletBase* bullet)
{
    if (!bullet) {
        engine::log("EnemyNode::collisionDetect the param is err!");
        return engine::verify(false, "EnemyNode::collisionDetect the node is NULL");
    }
    if (!canBeHit())
        return false;

    Vec2 point;
    // A bullet that meets a turret is reported as a hit without reaching takeHit, so it takes
    // nothing from the unit's own life.
    if (std::ranges::any_of(m_weapons, [&](WeaponNode* turret) { return turret->collisionDetect(bullet, point); })) {
        executeEvent(bullet->getOwnerId(), NPC_EVENT_HIT, point, bullet);
        return true;
    }
    const auto crosses = [&](const Vec2* segment) { return bullet->CollisionDetect(segment, point); };
    if (!anySegment(m_rotatedOutline, m_place, crosses))
        return false;
    takeHit(*bullet, point);
    return true;
}

// Death returns before the other two events. With a maximum life of 100, a shot from 60 to 0
// raises only NPC_EVENT_DIE, one from 60 to 40 raises broken and then hit, and one from 60 to 50
// raises hit alone, because 0.5 is not below the limit.
void EnemyNode::takeHit(BulletBase& bullet, Vec2 point)
{
    const int owner = bullet.getOwnerId();
    // This enemy id loses no life to bullets, but hits on it still go through the checks and
    // events below.
    if (m_enemyId != EnemyId::kBulletProof)
        m_life -= bullet.getPower();
    if (m_life <= 0) {
        executeEvent(owner, NPC_EVENT_DIE, point, &bullet);
        return;
    }
    // executeEvent moves the status on to Broken, so further hits below half life do not raise
    // this event again.
    if (lifeFraction() < kBrokenFraction && m_status == EnemyStatus::Normal)
        executeEvent(owner, NPC_EVENT_BROKEN, point, &bullet);
    executeEvent(owner, NPC_EVENT_HIT, point, &bullet);
}

bool EnemyNode::calculateCross(const Vec2* line, Vec2& out)
{
    if (!line) {
        engine::log("EnemyNode::calculateDistance the param line is NULL!");
        return false;
    }
    const auto crossesTurret = [&](WeaponNode* turret) { return turret->calculateCross(line, out); };
    const auto crossesBody = [&](const Vec2* segment) { return GeometryUtil::segmentsCross(segment, line, out); };
    return canBeHit()
           && (std::ranges::any_of(m_weapons, crossesTurret) || anySegment(m_rotatedOutline, m_place, crossesBody));
}

bool EnemyNode::calculateCrossWithCircle(const Vec2& centre, float radius, Vec2& out)
{
    if (radius < kSmallestCircle || !canBeHit())
        return false;
    if (std::ranges::any_of(m_weapons, [&](WeaponNode* turret) { return turret->calculateCross(centre, radius, out); }))
        return true;
    // This test gives no point of contact, so the circle's centre is handed out instead. The
    // radius is cut to a whole number: 12.7 is tested as 12.
    const auto touches = [&](const Vec2* segment) {
        return GeometryUtil::CollisionDetectCircle(segment, &centre, static_cast<int>(radius));
    };
    if (!anySegment(m_rotatedOutline, m_place, touches))
        return false;
    out = centre;
    return true;
}

void EnemyNode::getAttackPoint(float* x, float* y) const
{
    // With two points or fewer there is no real outline to pick from, and the unit's position is
    // the target.
    const Vec2 point = m_rotatedOutline.size() > 2 ? m_place + randomSegmentMiddle(m_rotatedOutline) : m_place;
    *x = point.x;
    *y = point.y;
}

void EnemyNode::changeFireRhythm(float factor)
{
    for (WeaponNode* turret : m_weapons)
        turret->changeFireRhythm(factor);
}

void EnemyNode::weaponCallback(WeaponEvent code, WeaponBase& turret)
{
    if (code != WEAPON_EVENT_DESTROYED) {
        WeaponNode::playEventEffects(code, turret);
        return;
    }
    if (m_enemyId == EnemyId::kWreckShip)
        BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, turret.getPosition(), Halo::Debris, false);
    else
        BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Medium, turret.getPosition(), Halo::LargeBlast, false);
    // Once destroyWeaponDelay has counted past the last turret, the small blast stays silent and
    // destroyWeaponDelayEx plays one large blast for them all.
    if (m_turretsLost < m_weapons.size())
        SoundPlayer::shareSoundPlayer()->Play(SoundId::SmallBlast);
}

// The casts matter, since 30 / 80 in whole numbers would be 0 instead of 0.375. A maximum that is
// not positive gives 0 and avoids the division.
float EnemyNode::lifeFraction() const
{
    return m_maxLife > 0 ? static_cast<float>(m_life) / static_cast<float>(m_maxLife) : 0;
}

void EnemyNode::addLifeBar(int style)
{
    if (m_instanceId == -1) {
        engine::log("EnemyNode::addLifeBar the enemy id is -1!");
        return;
    }
    if (m_enemyId == EnemyId::kWithoutLifeBar)
        return;
    m_lifeBar.reset(LifeBar::create(style, m_instanceId));
    if (!m_lifeBar)
        return;
    LifeBarMgr::shareLifeBarMgr()->addLifeBar(m_lifeBar);
    m_lifeBar->setProcess(lifeFraction());
}

void EnemyNode::placeLifeBar()
{
    if (!m_lifeBar)
        return;
    m_lifeBar->setProcess(lifeFraction());
    if (isGateBoss()) {
        m_lifeBar->setPosition(LifeBar::kBossPosition);
        return;
    }
    // A lift of zero means that it has not been worked out yet. A frame of 120 by 80 gives 80 / 2
    // + 10 = 50, which is kept for later calls; sea units skip this step.
    if (GeometryUtil::isZero(m_lifeBarLift) && m_category != EnemyCategory::kSea) {
        const engine::Rect& frame = m_body.sprite->getTextureRect();
        m_lifeBarLift = std::min(frame.width, frame.height) / 2 + kLifeBarGap;
    }
    m_lifeBar->setPosition(m_place + Vec2(0, m_lifeBarLift));
}

void EnemyNode::removeLifeBar()
{
    // Not by instance id: a pickup's marker, or a bar of the next stage, may have the same one.
    if (m_lifeBar)
        m_lifeBar->removeFromParent();
    m_lifeBar = nullptr;
}
