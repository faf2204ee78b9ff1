/*
 * Runs an enemy's firing pattern as a small state machine: a first delay, then bursts of shots
 * with waits between them, until the cycle is over or for ever. `init` reads the rule into members
 * and makes one prototype bullet. Each update advances a single clock, which is compared with the
 * limit of the current state and set back to 0 as a burst starts and after a shot. When a shot is
 * fired, the prototype is copied, given its effects and launched, alone or as a fan.
 */
#include "game/enemy/BarrageNpc.h"

#include "engine/core/Log.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/WeaponBase.h"
#include "game/data/rule/RuleRecords.h"
#include "game/enemy/BulletNpc.h"

namespace {

/// Bullets fly at whole degrees, so anything beyond these is damage to the file.
constexpr int kLargestFan = 360;
constexpr int kLargestAngle = 3600;

bool isSensibleAngle(int degrees)
{
    return degrees >= -kLargestAngle && degrees <= kLargestAngle;
}

void launch(BulletBase& bullet, float direction, engine::Vec2 position)
{
    // The flight angle is cut to a whole degree while the picture keeps the fraction: a direction
    // of 92.5 flies at 92 and is drawn at 92.5.
    bullet.setSpeedWithAngle(static_cast<int>(direction), bullet.getSpeed());
    bullet.setRotate(direction);
    bullet.setPosition(position);
    BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Enemy, &bullet);
}

} // namespace

BarrageNpc* BarrageNpc::create(const BarrageRule* rule)
{
    if (!engine::verify(rule, "BarrageNpc::create the param is NULL"))
        return nullptr;
    return engine::create<BarrageNpc>(*rule);
}

bool BarrageNpc::init(const BarrageRule& rule)
{
    m_fan = rule.fan != kRuleNone;
    // The fan values are checked only for a rule that has a fan, so leftovers in an unused field
    // do not reject it. The swing is checked in either case.
    if ((m_fan && (rule.fanCount > kLargestFan || !isSensibleAngle(rule.fanStep)))
        || !isSensibleAngle(rule.swingAngle)) {
        engine::logError("BarrageNpc::init the fan or the swing of barrage {} is out of range", rule.id);
        return false;
    }
    m_fanCount = rule.fanCount;
    m_fanStep = static_cast<float>(rule.fanStep);
    readCadence(rule);
    readAiming(rule);
    readBulletEffects(rule);

    BulletNpc* prototype = BulletNpc::create(rule.bulletType, rule.bulletPower, rule.bulletSpin, rule.bulletSpeed);
    if (!prototype) {
        engine::logError("BarrageNpc::init create bullet npc err! the barrage is {}, the bullet type is {}", rule.id,
                         rule.bulletType);
        return false;
    }
    m_prototypes.emplace_back(prototype);
    return true;
}

void BarrageNpc::readCadence(const BarrageRule& rule)
{
    m_firstShotDelay = ruleSeconds(rule.firstDelay);
    m_fireForever = rule.bursts == kRuleNone;
    // A barrage that fires for ever still counts one burst per cycle, which keeps the countdown in
    // `endBurst` working.
    m_burstsPerCycle = std::max(rule.bursts, 1);
    m_burstWait = ruleSeconds(rule.burstWait);
    m_shotsPerBurst = rule.shotsPerBurst;
    m_shotInterval = ruleSeconds(rule.shotInterval);
}

void BarrageNpc::readAiming(const BarrageRule& rule)
{
    m_aim = rule.aim != 0;
    m_turnSpeed = rule.turnSpeed;
    m_swingAngle = static_cast<float>(rule.swingAngle);
    m_swingSpeed = static_cast<float>(rule.swingSpeed);
    const auto listed = ruleEntries(rule.aimAngles);
    // Takes the shorter of the list and the read limit, so a short list is not read past its end.
    // An empty one leaves the weapon unturned.
    const auto angles = listed.first(std::min(listed.size(), BarrageRule::kAimAnglesRead));
    m_aimAngles.assign(angles.begin(), angles.end());
}

void BarrageNpc::readBulletEffects(const BarrageRule& rule)
{
    // A negative type leaves `m_split` empty, and a distance of 0 or less does the same for
    // `m_slowDown`; `armEffects` skips an empty effect.
    if (rule.splitType >= 0)
        m_split = {ruleSeconds(rule.splitTime), rule.splitType};
    if (rule.reduceDistance > 0)
        m_slowDown = {rule.reduceDistance, rule.reduceStartSpeed};
    m_speedScaleStep = rule.speedScaleStep;
}

std::optional<float> BarrageNpc::cycleTime(float rest) const
{
    if (m_fireForever)
        return std::nullopt;
    const auto bursts = static_cast<float>(m_burstsPerCycle);
    // The waits lie between bursts, hence one fewer than the bursts. First delay 0.5, rest 1, 3
    // shots at 0.2, 2 bursts and a wait of 1 give 0.5 + 1 + 1.2 + 1 = 3.7 s.
    return m_firstShotDelay + rest + static_cast<float>(m_shotsPerBurst) * m_shotInterval * bursts
           + m_burstWait * (bursts - 1);
}

void BarrageNpc::blindWeapon(WeaponBase* weapon)
{
    if (!engine::verify(weapon, "BarrageNpc::blindWeapon the param is err!"))
        return;
    weapon->setAimFlag(m_aim);
    weapon->setRotateSpeed(m_turnSpeed);
    BarrageBase::blindWeapon(weapon);
}

void BarrageNpc::update(float dt)
{
    if (!m_weapon || !m_running || !m_weapon->isRunning() || !m_weapon->getStatus())
        return;
    m_clock += dt;
    // Turning is started during the pauses, so the weapon gets the delay or wait to come round
    // before the next burst.
    if (m_state != Firing)
        turnToNextAngle();

    // One branch runs per update, so a long frame fires at most one shot, and the time beyond the
    // limit is dropped.
    if (m_state == FirstDelay && m_clock > m_firstShotDelay) {
        m_burstsLeft = m_burstsPerCycle;
        startBurst();
    } else if (m_state == Firing && m_clock > m_shotInterval) {
        shoot();
    } else if (m_state == BetweenBursts && m_clock > m_burstWait) {
        startBurst();
    } else if (m_state == CycleOver) {
        endCycle();
    }
}

void BarrageNpc::turnToNextAngle()
{
    // `m_turnPending` limits this to one turn per pause; `endBurst` clears it. The empty test also
    // protects the modulo below from a size of 0.
    if (m_aimAngles.empty() || m_turnPending)
        return;
    m_weapon->rotateTo(m_aimAngles[m_aimCursor], m_turnSpeed);
    m_aimCursor = (m_aimCursor + 1) % m_aimAngles.size();
    m_turnPending = true;
}

void BarrageNpc::startBurst()
{
    m_state = Firing;
    // The first shot of a burst therefore waits a full shot interval too, as `cycleTime` assumes.
    m_clock = 0;
    m_shotsLeft = m_shotsPerBurst;
    // The sign gives the direction and half the angle is passed with its sign: -60 gives false and
    // -30.
    if (m_swingAngle != kRuleNone)
        m_weapon->swingBy(m_swingAngle >= 0, m_swingAngle / 2, m_swingSpeed);
}

void BarrageNpc::shoot()
{
    m_weapon->fireBarrage(this);
    ++m_shotsFired;
    // Set back before `endBurst` runs, so the wait between bursts counts from the last shot.
    m_clock = 0;
    if (--m_shotsLeft <= 0)
        endBurst();
}

void BarrageNpc::endBurst()
{
    m_turnPending = false;
    m_shotsFired = 0;
    m_state = BetweenBursts;
    // Bursts remain in this cycle, so the aim cursor keeps its place for the next turn.
    if (--m_burstsLeft > 0)
        return;
    m_aimCursor = 0;
    m_burstsLeft = m_burstsPerCycle;
    if (!m_fireForever)
        m_state = CycleOver;
}

void BarrageNpc::endCycle()
{
    // Makes `update` return early until the flag is set again; the state and clock below are ready
    // for a new first delay.
    m_running = false;
    m_state = FirstDelay;
    m_clock = 0;
    m_aimCursor = 0;
}

void BarrageNpc::fireBarrage(float direction, engine::Vec2 muzzle)
{
    if (m_prototypes.empty()) {
        engine::logError("BarrageNpc::fireBarrage the bullet list is NULL");
        return;
    }
    // For a fan this armed copy serves as the pattern for the bullets and is not launched itself.
    BulletBase* bullet = m_prototypes.front()->copy(nullptr);
    armEffects(*bullet);
    if (!m_fan) {
        launch(*bullet, direction, muzzle);
        return;
    }
    // Centres the fan on the direction: 5 bullets at a step of 10 around 90 start at 90 - 4 * 10 /
    // 2 = 70 and end at 110. An even count has no bullet on the centre line.
    const float start = direction - (static_cast<float>(m_fanCount) - 1) * m_fanStep / 2;
    for (int i = 0; i < m_fanCount; ++i)
        launch(*bullet->copy(nullptr), start + static_cast<float>(i) * m_fanStep, muzzle);
}

void BarrageNpc::armEffects(BulletBase& bullet) const
{
    if (m_split)
        bullet.setSplitEffect(m_split->time, static_cast<float>(m_split->type));
    // The first shot of a burst, with none fired before it, keeps its speed scale and avoids a
    // division by 0. After it, a step of 1.5 gives 1.5, 3 and 4.5, while a step of 0.8 gives 0.8,
    // 0.4 and about 0.27.
    if (m_speedScaleStep > 0 && m_shotsFired > 0) {
        const auto earlier = static_cast<float>(m_shotsFired);
        bullet.setSpeedScale(m_speedScaleStep > 1 ? earlier * m_speedScaleStep : m_speedScaleStep / earlier);
    }
    if (m_slowDown)
        bullet.setReduceEffect(static_cast<float>(m_slowDown->distance), static_cast<float>(m_slowDown->startSpeed));
}
