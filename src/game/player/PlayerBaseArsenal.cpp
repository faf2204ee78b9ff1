/*
 * Runs the plane's main gun, power guns and bomb. The guns live in the plane's weapon table under
 * fixed keys, and a change of grade replaces them instead of altering them. Starting any of the
 * three is refused while the plane is dead or frozen, whereas stopping always goes through. A
 * power shot may borrow another grade, and its end puts the remembered one back. The bomb is made
 * at its first use and then kept, and the start of each weapon is announced to the handler.
 */
#include "game/player/PlayerBase.h"

#include "engine/core/Log.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/PlaneType.h"
#include "game/data/config/CConfigPlayer.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/player/PlaneParts.h"
#include "game/player/gun/MainGun.h"
#include "game/player/power/PowerGun.h"
#include "game/player/skill/BigSkill.h"
#include "game/player/skill/Squadrons.h"
#include "game/player/wing/WingPlane.h"

namespace {

constexpr int kUpgradeRings = 3;
constexpr float kUpgradeRingInterval = 0.1F;
/// Two more than a full circle takes, so the last two overlap the first two.
constexpr int kRingBullets = 32;
// 32 steps of 12 degrees run from 0 to 372, so the bullets at 360 and 372 fly like those at 0 and
// 12.
constexpr int kRingStepDegrees = 12;
constexpr int kRingPower = 100;
constexpr float kRingSpeed = 1000;

// The key is the gun's slot in the weapon table, and must differ from the main gun's.
struct PowerMount {
    int key;
    engine::Vec2 offset;
};

/// The gun under this key speaks for all of a plane's power guns.
constexpr int kLeadPowerKey = 1;
constexpr PowerMount kSingleMount[] = {{kLeadPowerKey, kNose}};
// The lead key has to appear in each mount list, because grade, readiness and the end of a shot
// are asked of that gun alone.
constexpr PowerMount kTripleMount[] = {{kLeadPowerKey, {-80, 50}}, {2, {80, 50}}, {3, kNose}};

std::span<const PowerMount> powerMountsOf(int type)
{
    if (type == PlaneType::kS07)
        return kTripleMount;
    return kSingleMount;
}

/// By standard plane type.
constexpr BigSkill::Kind kBigSkillKinds[PlaneType::kStandardCount] = {
    BigSkill::Call1, BigSkill::Clean1, BigSkill::Call2, BigSkill::Clean3, BigSkill::Clean2, BigSkill::Call3};
constexpr int kOwnBigSkillZ = 1;

BigSkill* createBigSkill(BigSkill::Kind kind, const char* failure)
{
    BigSkill* skill = BigSkill::createWithType(kind);
    if (!skill)
        engine::logError("{}", failure);
    return skill;
}

constexpr const char* kBigSkillFailure = "PlayerBase::initBigSkill create bigSkill fail!";

/// All three sweeps, one after the other.
BigSkill* createSweepChain()
{
    BigSkill* first = createBigSkill(BigSkill::Clean1, kBigSkillFailure);
    BigSkill* second = createBigSkill(BigSkill::Clean2, "PlayerBase::initBigSkill create bigSkill 1 fail!");
    BigSkill* third = createBigSkill(BigSkill::Clean3, "PlayerBase::initBigSkill create bigSkill 2 fail!");
    // Tested only after all three attempts, so that each failure gets its own log line. A chain
    // with a gap is not used at all.
    if (!first || !second || !third)
        return nullptr;
    // Only the first sweep is returned; the others are reached through these links.
    first->setNextBigSkill(second);
    second->setNextBigSkill(third);
    return first;
}

const ConfigPlayer* requiredConfig(int type)
{
    const ConfigPlayer* config = planeConfig(type);
    // The result can still be null after a failed check, so callers test it again.
    engine::verify(config != nullptr, "PlayerBase::init get playerConfig err!");
    return config;
}

} // namespace

void PlayerBase::stopWeapons()
{
    stopFire();
    stopPower();
    stopBigSkill();
}

void PlayerBase::setMgGrade(int grade)
{
    const ConfigPlayer* config = requiredConfig(m_planeType);
    if (!config)
        return;

    // The capped grade is what gets stored. At a cap of 6, a raise asks for 7, keeps 6 and shows
    // the rings instead, and the next raise asks for 7 again.
    setMainGun(std::min(grade, config->maxMainGunGrade));
    if (grade > config->maxMainGunGrade)
        startUpgradeRings();
    startFire();
}

void PlayerBase::powerUpMg(bool raise)
{
    if (raise)
        setMgGrade(m_mgGrade + 1);
    startUpgradeRings();
}

void PlayerBase::setMainGun(int grade)
{
    m_mgGrade = grade;
    fitMainGun(*this, grade);
}

void PlayerBase::startUpgradeRings()
{
    // The repeat count leaves out the first call, hence 2 for three rings, at 0.1, 0.2 and 0.3
    // seconds.
    schedule(&PlayerBase::playUpgradeEffect, kUpgradeRingInterval, kUpgradeRings - 1, kUpgradeRingInterval);
}

void PlayerBase::playUpgradeEffect()
{
    // The cast gives null both for an empty slot and for a weapon of another class.
    const auto* gun = dynamic_cast<MainGun*>(getWeapon(kMainGunKey));
    if (!gun) {
        engine::log("PlayerBase::playUpgradeEffect it not have main gun");
        return;
    }
    // Serves only as a pattern: the ring is made of copies, whose power, speed and place are then
    // overwritten.
    BulletBase* prototype = gun->getBulletInstance();
    if (!prototype) {
        engine::logError("PlayerBase::playUpgradeEffect get bullet or rule null");
        return;
    }

    const engine::Vec2 muzzle = gun->getPosition();
    for (int angle = 0; angle < kRingBullets * kRingStepDegrees; angle += kRingStepDegrees) {
        BulletBase* bullet = prototype->copy(nullptr);
        bullet->setPower(kRingPower);
        bullet->setSpeedWithAngle(angle, kRingSpeed);
        bullet->setRotate(static_cast<float>(angle));
        bullet->setPosition(muzzle);
        BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Player, bullet);
    }
    // Runs once for each ring, so a full upgrade shows the halo and plays the sound three times.
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::PowerUp, muzzle);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Force);
}

void PlayerBase::startFire()
{
    if (isOutOfPlay())
        return;
    startFire(kMainGunKey);
    for (WingPlane* wing : m_wingPlanes)
        wing->startFire(kMainGunKey);
    sendEvent(PLAYER_EVENT_FIRE_ON);
}

void PlayerBase::stopFire()
{
    // There is no check for dead or frozen here, since those are the very states in which the guns
    // have to fall silent.
    stopFire(kMainGunKey);
    for (WingPlane* wing : m_wingPlanes)
        wing->stopFire(kMainGunKey);
    sendEvent(PLAYER_EVENT_FIRE_OFF);
}

PowerGun* PlayerBase::leadPowerGun() const
{
    return dynamic_cast<PowerGun*>(getWeapon(kLeadPowerKey));
}

void PlayerBase::setPowerGun(int grade, bool remember)
{
    // Also makes `powerFinishCallFunc` cheap: nothing is rebuilt when the guns are already at the
    // remembered grade.
    if (const PowerGun* present = leadPowerGun(); present && present->getGrade() == grade)
        return;
    const ConfigPlayer* config = requiredConfig(m_planeType);
    if (!config || config->powerType == ConfigPlayer::kNone)
        return;

    grade = std::min(grade, config->maxPowerGrade);
    for (const PowerMount& mount : powerMountsOf(m_planeType)) {
        // The slot is emptied first, so a gun that cannot be made leaves its mount bare while the
        // other mounts are still filled.
        deleteWeapon(mount.key);
        if (PowerGun* gun = PowerGun::create(config->powerType, grade)) {
            addWeapon(mount.key, gun, mount.offset);
            gun->setOwnerId(m_ownerId);
        }
    }
    // Only the lead gun reports the end of a shot, so three mounts cause one return to the
    // remembered grade, not three.
    if (PowerGun* lead = leadPowerGun())
        lead->setFinishCallFunc([this] { powerFinishCallFunc(); });
    if (remember)
        m_powerGrade = grade;
}

int PlayerBase::getPowerGunGrade() const
{
    // During a shot at grade 5 with 3 remembered, this gives 3.
    return leadPowerGun() ? m_powerGrade : kNoGrade;
}

bool PlayerBase::isPowerFinish() const
{
    const PowerGun* gun = leadPowerGun();
    return gun && gun->allowFire();
}

void PlayerBase::startPower()
{
    if (isOutOfPlay() || !leadPowerGun())
        return;
    for (const PowerMount& mount : powerMountsOf(m_planeType))
        startFire(mount.key);
    sendEvent(PLAYER_EVENT_POWER_ON);
}

void PlayerBase::startPowerByGrade(int grade)
{
    // With grade 2 remembered, a call with 4 refits the guns at 4 without remembering it, and the
    // end of the shot brings back 2.
    if (!isOutOfPlay() && leadPowerGun() && grade != m_powerGrade)
        setPowerGun(grade, false);
    startPower();
}

void PlayerBase::stopPower()
{
    for (const PowerMount& mount : powerMountsOf(m_planeType)) {
        if (WeaponBase* gun = getWeapon(mount.key))
            gun->stopFire();
    }
    // Called directly, so that a shot that is cut short also ends with the remembered grade.
    powerFinishCallFunc();
}

// After a shot at another grade the guns go back to the remembered one.
void PlayerBase::powerFinishCallFunc()
{
    if (leadPowerGun() && m_powerGrade != kNoGrade)
        setPowerGun(m_powerGrade, true);
}

// Made at the first bomb, and so after the plane was given its owner: a squadron's kills score for nobody.
void PlayerBase::initBigSkill()
{
    // The endless plane matches neither case and stays without a bomb, so `startBigSkill` does
    // nothing for it.
    if (PlaneType::isStandard(m_planeType))
        m_bigSkill.reset(createBigSkill(kBigSkillKinds[m_planeType], kBigSkillFailure));
    else if (m_planeType == PlaneType::kS07)
        m_bigSkill.reset(createSweepChain());
}

std::vector<std::string> PlayerBase::loadBigSkillPictures() const
{
    // The choice of kinds has to match `initBigSkill`, or the wrong sheets are loaded ahead. A
    // plane type that flies in several places is listed as often.
    std::vector<BigSkill::Kind> kinds;
    if (PlaneType::isStandard(m_planeType))
        kinds.push_back(kBigSkillKinds[m_planeType]);
    else if (m_planeType == PlaneType::kS07)
        kinds = {BigSkill::Clean1, BigSkill::Clean2, BigSkill::Clean3};
    std::vector<std::string> pictures;
    for (const BigSkill::Kind kind : kinds) {
        for (const CallPlaneInfo& plane : squadronOf(kind).planes)
            pictures.push_back(loadSheet(plane.type));
    }
    return pictures;
}

void PlayerBase::startBigSkill(engine::Node* parent, int z, BigSkillCallback callback)
{
    if (isOutOfPlay())
        return;
    if (!m_bigSkill)
        initBigSkill();
    if (!m_bigSkill)
        return;

    showUnlessBroken(PlaneLook::Turn);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::BigSkill);
    // The plane steps in as parent only when there is no callback either. With a callback, a null
    // parent is passed on as it is.
    if (!parent && !callback) {
        parent = this;
        z = kOwnBigSkillZ;
    }
    m_bigSkill->startBigSkill(parent, z, std::move(callback), true);
    sendEvent(PLAYER_EVENT_BIG_SKILL);
}

void PlayerBase::stopBigSkill()
{
    if (m_bigSkill)
        m_bigSkill->stopBigSkill();
}

bool PlayerBase::isBigSkillFinish() const
{
    // A bomb that was never made counts as finished, so the first one can be dropped.
    return !isOutOfPlay() && (!m_bigSkill || m_bigSkill->isBigSkillFinish());
}
