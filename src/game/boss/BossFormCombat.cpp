/*
 * Runs the fighting side of a form: bullets are tested against the guns and then the outline,
 * outline hits take life, and falling life moves the guns on to their next phase with a chain of
 * blasts. Death is simply a life of 0; nothing is removed here, and the manager finds out by
 * asking IsDead.
 */
#include "game/boss/BossForm.h"

#include "engine/core/Log.h"
#include "game/effect/BoomLayer.h"
#include "game/enemy/BarrageNpc.h"
#include "game/enemy/Outline.h"
#include "game/enemy/WeaponNode.h"
#include "game/stage/GrivoGameMgr.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr int kPhaseBlastShake = 10;

} // namespace

void BossForm::StartFire()
{
    for (WeaponNode* gun : m_weapon)
        gun->startFire();
}

void BossForm::StopFire()
{
    for (WeaponNode* gun : m_weapon)
        gun->stopFire();
}

bool BossForm::Kill()
{
    // Setting the life directly bypasses KillBlood, so no new phase or blast begins.
    m_life = 0;
    return true;
}

void BossForm::KillBlood(int damage)
{
    // A phase started by a hit on the wreck would set its guns firing again.
    if (IsDead())
        return;
    m_life -= damage;
    changeWeaponBarrage(m_life);
    // IsDead tests for exactly 0, so an overkill must be clamped: 100 life less 250 damage is
    // -150, then 0.
    m_life = std::max(m_life, 0);
}

void BossForm::changeWeaponBarrage(int life)
{
    // Reaching the line is enough. With lines at 600 and 300, a hit from 700 to 200 starts phase 1
    // only; phase 2 waits for the next hit.
    if (m_nextPhase >= m_boss.size() || life > m_boss[m_nextPhase].life_line)
        return;
    const BossRule& phase = m_boss[m_nextPhase++];
    for (std::size_t i = 0; i < m_weapon.size(); ++i) {
        WeaponNode& gun = *m_weapon[i];
        // A negative index silences the gun for this phase.
        if (phase.barrage[i] < 0) {
            gun.stopFire();
            gun.setBarrage(nullptr);
        } else {
            gun.setBarrage(BarrageNpc::create(&m_barrage[static_cast<std::size_t>(phase.barrage[i])]));
            gun.startFire();
        }
    }

    // A phase that begins while the previous blasts are still running starts its own chain again
    // from the first gun.
    m_effect_index = 0;
    unschedule(&BossForm::changeWeaponEffect);
    schedule(&BossForm::changeWeaponEffect, kPhaseBlastInterval, static_cast<int>(m_weapon.size()),
             m_traits.firstBlastDelay);
}

void BossForm::changeWeaponEffect()
{
    // The index is checked before use, so a call after the last gun, or on a form with none, ends
    // the schedule.
    if (m_effect_index >= m_weapon.size()) {
        unschedule(&BossForm::changeWeaponEffect);
        return;
    }
    const WeaponNode& gun = *m_weapon[m_effect_index++];
    GrivoGameMgr::shareGrivoGameMgr()->ShakeScene(kPhaseBlastShake);
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, gun.getPosition(), Halo::Debris, true);
}

bool BossForm::CollisionDetect(BulletBase* bullet, Vec2& hit)
{
    if (!bullet) {
        engine::log("{}::CollisionDetect the param is null", m_traits.name);
        return false;
    }
    return takeBullet(*bullet, hit);
}

bool BossForm::takeBullet(BulletBase& bullet, Vec2& hit)
{
    // A bullet that hits a gun never reaches the outline, so guns shield the body behind them.
    return hitGun(bullet, hit) || hitOutline(bullet, hit);
}

WeaponNode* BossForm::hitGun(BulletBase& bullet, Vec2& hit)
{
    // The test itself damages the gun, so the search must stop at the first hit or one bullet
    // would hurt several.
    const auto gun =
        std::ranges::find_if(m_weapon, [&](WeaponNode* each) { return each->collisionDetect(&bullet, hit); });
    return gun == m_weapon.end() ? nullptr : *gun;
}

bool BossForm::hitOutline(BulletBase& bullet, Vec2& hit)
{
    if (!anySegment(m_attack, centre(), [&](const Vec2* segment) { return bullet.CollisionDetect(segment, hit); }))
        return false;
    KillBlood(bullet.getPower());
    return true;
}

bool BossForm::calculateCross(const Vec2* line, Vec2& cross)
{
    if (!line) {
        engine::log("{}::calculateCross the param is err!", m_traits.name);
        return false;
    }
    // The first crossing found is returned, guns before outline, which need not be the one nearest
    // the start of the line.
    return std::ranges::any_of(m_weapon, [&](WeaponNode* gun) { return gun->calculateCross(line, cross); })
           || anySegment(m_attack, centre(),
                         [&](const Vec2* segment) { return GeometryUtil::segmentsCross(segment, line, cross); });
}

void BossForm::getAttackPoint(float* x, float* y) const
{
    const Vec2 point = getBodyPosition() + (m_attack.empty() ? Vec2{} : randomSegmentMiddle(m_attack));
    *x = point.x;
    *y = point.y;
}
