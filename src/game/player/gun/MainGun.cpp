/*
 * Sets up a gun from its configuration record and keeps it pointed at a target. init() reads the
 * record and attaches a BarrageMain, to which setBarrage() passes the gun's damage. From then on
 * update() aims first, if the gun aims by itself, and leaves the rest to WeaponBase.
 */
#include "game/player/gun/MainGun.h"

#include "game/boss/BossBase.h"
#include "game/boss/BossMgr.h"
#include "game/data/config/GameConfig.h"
#include "game/enemy/EnemyMgr.h"
#include "game/player/Creation.h"
#include "game/player/gun/BarrageMain.h"

#include <optional>

namespace {

template <typename Target>
engine::Vec2 attackPointOf(const Target& target)
{
    engine::Vec2 point;
    target.getAttackPoint(&point.x, &point.y);
    return point;
}

// A living boss wins over all enemies, however near they are. Otherwise the nearest enemy that is
// hittable, alive and visible is taken; squared distances give the same order without a root, and
// of two equally near the earlier in the list stays. The result is empty when nothing qualifies.
std::optional<engine::Vec2> chooseTarget(engine::Vec2 from)
{
    if (const BossBase* boss = BossMgr::shareBossMgr()->GetCurrentBossHandle(); boss && !boss->IsDead())
        return attackPointOf(*boss);

    std::optional<engine::Vec2> nearest;
    for (const auto& enemy : EnemyMgr::shareEnemyMgr()->getEnemyList()) {
        if (!enemy->isHittable() || !enemy->isAlive() || !enemy->isVisible())
            continue;
        const engine::Vec2 point = attackPointOf(*enemy);
        if (!nearest || GeometryUtil::squaredDistance(from, point) < GeometryUtil::squaredDistance(from, *nearest))
            nearest = point;
    }
    return nearest;
}

} // namespace

MainGun* MainGun::create(int type, int grade)
{
    return createOrLog<MainGun>("MainGun::create err!", &MainGun::init, type, grade);
}

bool MainGun::init(int type, int grade)
{
    const CConfigMainGun& guns = *GameConfig::shareGameConfig()->getConfigMainGun();
    const ConfigMainGun* config = guns.getConfigMainGun(type, grade);
    if (!config) {
        engine::logError("MainGun::init the ConfigMainGun is err!");
        return false;
    }
    if (!guns.getConfigMainGunBarrage(config->barrage)) {
        engine::logError("MainGun::init the ConfigMainGunBarrage is err!");
        return false;
    }

    m_grade = config->grade;
    m_life = config->life;
    m_hit = config->hit;
    setRotateSpeed(static_cast<float>(config->rotateSpeed));
    showNothing(*this);
    setFireSound(config->sound);
    setOutline(config->collision);
    setAimFlag(config->attackType != 0);
    setMuzzles(config->hole);
    // m_hit must be set by now, because setBarrage() shares it out at once. A barrage that could
    // not be made arrives there as null and gets no damage.
    setBarrage(BarrageMain::create(config->barrage));
    scheduleUpdate();
    return true;
}

void MainGun::setBarrage(BarrageBase* barrage)
{
    WeaponBase::setBarrage(barrage);
    if (barrage)
        barrage->setBarrageHit(m_hit);
}

void MainGun::update(float dt)
{
    // Aiming comes first, so that the base class works with this frame's direction and not the
    // last one's.
    if (m_aim)
        aimEnemy();
    WeaponBase::update(dt);
}

void MainGun::aimEnemy()
{
    if (const std::optional<engine::Vec2> target = chooseTarget(m_gunPosition)) {
        const engine::Vec2 way = *target - m_gunPosition;
        setFireDirection(GeometryUtil::calculateVectorAngle(way.x, way.y));
    }
}

BulletBase* MainGun::getBulletInstance() const
{
    return m_barrage ? m_barrage->getBulletInstance() : nullptr;
}
