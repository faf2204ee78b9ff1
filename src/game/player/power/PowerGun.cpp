/*
 * Runs the charged shot: one barrage, chosen by kind, fired for the time in its configuration
 * record. startFire places the barrage, starts the weapon and resets the timer, which update
 * advances until the time is up. update then calls stopFire, which undoes the kind's effect on
 * enemies or their bullets, and reports the end through the callback. Black holes and energy
 * fields open ahead of the gun, while lasers and the light barrier are moved along by setPosition.
 */
#include "game/player/power/PowerGun.h"

#include "engine/action/Actions.h"
#include "game/combat/BarrageMgr.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/player/power/BarrageEnergy.h"
#include "game/player/power/BarrageHole.h"
#include "game/player/power/BarrageLaser.h"
#include "game/player/power/BarrageLight.h"
#include "game/player/power/BarrageRocket.h"
#include "game/player/power/BarrageSuperMissile.h"
#include "game/player/power/PowerParts.h"

namespace {

/// Black holes and energy fields open this far from the gun.
constexpr engine::Vec2 kAhead{0, 100};
constexpr float kThrowSeconds = 0.1F;
constexpr float kBlackHoleSettleSeconds = 0.5F;

BarrageBase* createBarrage(int kind, int grade)
{
    switch (kind) {
    case PowerKind::kBlackHole:
        return BarrageHole::create(grade);
    case PowerKind::kRocket:
        return BarrageRocket::create(grade);
    case PowerKind::kMissile:
        return BarrageMissile::create(grade);
    case PowerKind::kEnergy:
        return BarrageEnergy::create(grade);
    case PowerKind::kLaser:
        return BarrageLaser::create(grade);
    case PowerKind::kLight:
        return BarrageLight::create(grade);
    case PowerKind::kSuperMissile:
        return BarrageSuperMissile::create(grade);
    default:
        return nullptr;
    }
}

void unlockAircraft()
{
    // Goes through all living enemies in the air, not just those that the black hole has locked.
    for (EnemyNode* enemy : EnemyMgr::shareEnemyMgr()->getEnemyList()) {
        if (enemy->isAlive() && enemy->isAir())
            enemy->enemyUnLock();
    }
}

void restoreBulletSpeeds()
{
    for (BulletBase* bullet : BarrageMgr::shareBarrageMgr()->getEnemyBarrage()) {
        bullet->setSpeedScale(1);
        bullet->setSlowingField(nullptr);
    }
}

} // namespace

PowerGun* PowerGun::create(int kind, int grade)
{
    return createOrLog<PowerGun>("PowerGun::create err!", &PowerGun::init, kind, grade);
}

PowerGun::~PowerGun()
{
    // An idle gun holds nothing, and may be going after the registries at exit.
    if (m_firing)
        PowerGun::stopFire();
}

bool PowerGun::init(int kind, int grade)
{
    const ConfigPower* config = powerConfig().getConfigPower(kind, grade);
    if (!engine::verify(config != nullptr, "PowerGun::init get ConfigPower err!"))
        return false;

    m_kind = kind;
    m_grade = grade;
    m_continueTime = config->continueTime;
    showNothing(*this);
    // A barrage that cannot be made does not fail init; startFire later finds it null, logs and
    // returns before the gun counts as firing.
    initBarrage();
    scheduleUpdate();
    return true;
}

void PowerGun::initBarrage()
{
    if (BarrageBase* barrage = createBarrage(m_kind, m_grade))
        setBarrage(barrage);
    else
        engine::logError("PowerGun::initBarrage create barrage fail!");
}

void PowerGun::startFire()
{
    if (!m_barrage) {
        engine::logError("PowerGun::startFire the m_barrage is null!");
        return;
    }

    // The barrage is put in place before WeaponBase::startFire sets it going.
    if (m_kind == PowerKind::kBlackHole) {
        throwBlackHole();
    } else if (m_kind == PowerKind::kEnergy) {
        SoundPlayer::shareSoundPlayer()->Play(SoundId::TimeWarp);
        BoomLayer::shareBoomLayer()->PlayHalo(Halo::EnergyWave, m_gunPosition);
        placeBarrage(m_gunPosition + kAhead);
    } else if (barrageFollows()) {
        placeBarrage(m_gunPosition);
    }

    WeaponBase::startFire();
    m_elapsed = 0;
    m_firing = true;
}

void PowerGun::throwBlackHole()
{
    placeBarrage(m_gunPosition + kAhead);
    if (ZvParticle* halo = BoomLayer::shareBoomLayer()->PlayHalo(Halo::Electric, m_gunPosition))
        halo->runAction(engine::moveTo(kThrowSeconds, m_gunPosition + kAhead));
    // Dropping a pending call first gives a restarted shot the full 0.5 seconds again, instead of
    // settling on the earlier shot's schedule.
    unschedule(&PowerGun::postBlackHole);
    scheduleOnce(&PowerGun::postBlackHole, kBlackHoleSettleSeconds);
}

// Uses the gun's position at the time of the call, so a gun that moved during the delay takes the
// hole to its new place.
void PowerGun::postBlackHole()
{
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::EnergyWave, m_gunPosition + kAhead);
    placeBarrage(m_gunPosition + kAhead);
}

void PowerGun::stopFire()
{
    if (m_kind == PowerKind::kBlackHole) {
        // A stop within the first half second would otherwise still be followed by the halo and
        // the new placement.
        unschedule(&PowerGun::postBlackHole);
        unlockAircraft();
    } else if (m_kind == PowerKind::kEnergy) {
        restoreBulletSpeeds();
    }
    WeaponBase::stopFire();
}

void PowerGun::update(float dt)
{
    if (!m_firing)
        return;

    m_elapsed += dt;
    // The frame that passes the limit no longer updates the weapon: with a time of 5, an elapsed
    // 5.01 goes straight to the stop.
    if (m_elapsed <= m_continueTime) {
        WeaponBase::update(dt);
        return;
    }

    // The callback may release the last other reference to the gun, and m_finished is a member
    // that must outlive its own call.
    const engine::RefPtr<PowerGun> keepAlive(this);
    stopFire();
    if (m_finished)
        m_finished();
}

void PowerGun::setPosition(float x, float y)
{
    WeaponBase::setPosition(x, y);
    if (barrageFollows())
        placeBarrage({x, y});
}

void PowerGun::placeBarrage(engine::Vec2 place)
{
    if (m_barrage)
        m_barrage->setPosition(place.x, place.y);
}

bool PowerGun::barrageFollows() const
{
    return m_kind == PowerKind::kLaser || m_kind == PowerKind::kLight;
}
