/*
 * Builds a row of prototype bullets from the configuration and fires copies of them in timed
 * bursts. update() runs the clock through the states: a first delay, then a burst of shots, then a
 * pause before the next burst. A shot hands the barrage to the weapon, and fireBarrage() sends out
 * one copy of each prototype for a given muzzle and direction. m_prototypes and m_offsets run in
 * parallel, so an index must mean the same bullet in both.
 */
#include "game/player/gun/BarrageMain.h"

#include "engine/core/Log.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/WeaponBase.h"
#include "game/data/config/GameConfig.h"
#include "game/player/gun/BulletMain.h"
#include "game/util/CommonUtil.h"

namespace {

constexpr std::size_t kMaxBullets = 16;

constexpr float kSwayAmplitude = 15;
constexpr float kSwayPeriod = 0.09F;
/// Each pair of bullets sways this many times less than the pair outside it.
constexpr float kSwayFalloff = 4;

const CConfigMainGun& gunConfig()
{
    return *GameConfig::shareGameConfig()->getConfigMainGun();
}

} // namespace

bool BarrageMain::init(int barrageIndex)
{
    const ConfigMainGunBarrage* config = gunConfig().getConfigMainGunBarrage(barrageIndex);
    if (!config) {
        engine::logError("BarrageMain::init get ConfigBarrage err!");
        return false;
    }

    m_fireForever = true;
    m_burstsPerCycle = m_shotsPerBurst = config->fireCount;
    m_burstWait = config->barrageGap / CommonUtil::kMillisecondsPerSecond;
    m_shotInterval = config->firefreq / CommonUtil::kMillisecondsPerSecond;
    m_bulletSpeed = config->fireSpeed;
    m_sways = config->swing;
    if (m_sways)
        initSwing(0, 0, kSwayAmplitude, kSwayPeriod);
    return initBulletList(config->bulletGroups.empty() ? 0 : config->bulletGroups.front());
}

bool BarrageMain::initBulletList(int groupId)
{
    const auto group = gunConfig().getConfigMainGunBulletGroups(groupId);
    if (group.empty()) {
        engine::logError("BarrageMain::initBulletList get ConfigBarrage err!");
        return false;
    }

    for (const ConfigMainGunBulletGroups& record : group.first(std::min(group.size(), kMaxBullets))) {
        BulletMain* bullet = BulletMain::create(record.resource);
        if (!bullet) {
            engine::logError("BarrageMain::initBulletList create bullet err! the bulletGroup type is {}", groupId);
            continue;
        }
        // Prototype and offset are added together, and a bullet that could not be made adds
        // neither, so the two lists stay in step.
        m_prototypes.emplace_back(bullet);
        m_offsets.push_back(record.position);
    }
    return true;
}

void BarrageMain::initSwing(int direction, float start, float amplitude, float period)
{
    m_sway = Sway(direction != 0, start, amplitude, period);
}

void BarrageMain::blindWeapon(WeaponBase* weapon)
{
    if (engine::verify(weapon != nullptr, "BarrageMain::blindWeapon the param is err!"))
        BarrageBase::blindWeapon(weapon);
}

void BarrageMain::setBarrageHit(int total)
{
    const int count = static_cast<int>(m_prototypes.size());
    // A total of 17 over 5 bullets gives 3 each, and the one at index 2 gets 3 + 2 = 5. With an
    // empty row the loop never runs, so there is no division by 0.
    for (int i = 0; i < count; ++i)
        m_prototypes[i]->setPower(total / count + (i == count / 2 ? total % count : 0));
}

void BarrageMain::update(float dt)
{
    if (!m_weapon || !m_running || !m_weapon->isRunning() || !m_weapon->getStatus())
        return;

    if (m_sways)
        swingUpdate(dt);
    m_clock += dt;

    // One call fires at most one shot, and enter() sets the clock back to 0, so the surplus of a
    // long frame is dropped and not made up for by extra shots.
    if (m_state == Firing) {
        if (m_clock > m_shotInterval)
            shoot();
    } else if (m_clock > (m_state == Starting ? m_firstShotDelay : m_burstWait)) {
        // The first shot of the burst still waits for m_shotInterval, as entering Firing restarts
        // the clock.
        m_shotsLeft = m_shotsPerBurst;
        enter(Firing);
    }
}

void BarrageMain::enter(State state)
{
    m_state = state;
    m_clock = 0;
}

void BarrageMain::shoot()
{
    m_weapon->fireBarrage(this);
    enter(--m_shotsLeft < 1 ? Pausing : Firing);
}

void BarrageMain::fireBarrage(float direction, engine::Vec2 muzzle)
{
    if (m_sways)
        setOffset(m_sway.offset());

    for (std::size_t i = 0; i < m_prototypes.size(); ++i) {
        BulletBase* bullet = m_prototypes[i]->copy(nullptr);
        bullet->setPosition(muzzle + (m_sways ? m_prototypes[i]->getPosition() : m_offsets[i]));
        // The flight takes the direction cut to a whole number, while the picture below keeps the
        // fraction: 45.7 flies at 45 but is turned by 45.7.
        bullet->setSpeedWithAngle(static_cast<int>(direction), m_bulletSpeed);
        bullet->setRotate(direction);
        BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Player, bullet);
    }
}

void BarrageMain::swingUpdate(float dt)
{
    m_sway.advanceTo(m_sway.tick(dt));
    m_sway.wrap();
}

// The middle bullet of an odd row is never placed, and so leaves from the muzzle itself.
void BarrageMain::setOffset(float value)
{
    // The two bullets of a pair move in opposite directions. In a row of 5 a value of 12 shifts
    // the outer pair by 12 and the next by 3.
    for (std::size_t left = 0; left < m_prototypes.size() / 2; ++left, value /= kSwayFalloff) {
        const std::size_t right = m_prototypes.size() - 1 - left;
        m_prototypes[left]->setPosition(m_offsets[left] + engine::Vec2(value, 0));
        m_prototypes[right]->setPosition(m_offsets[right] - engine::Vec2(value, 0));
    }
}
