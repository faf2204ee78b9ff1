/*
 * Condenses each frame of a stage into update time, deaths, blood lost and a running hash of
 * positions, life and counters. The hash depends on the values and on their order, so two runs
 * that part ways anywhere in them almost surely end with different states.
 */
#include "playtest/commands/StageRecord.h"

#include "game/boss/BossMgr.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/BulletBase.h"
#include "game/combat/ItemSystem.h"
#include "game/enemy/EnemyMgr.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"

#include <algorithm>
#include <bit>

namespace playtest {
namespace {

// Takes a copy because nth_element reorders what it works on.
double percentile99(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Rounds down to a rank that exists: 200 values give 199 * 99 / 100 = 197, the 198th smallest,
    // and a single value gives 0.
    const auto rank = values.begin() + (std::ssize(values) - 1) * 99 / 100;
    std::ranges::nth_element(values, rank);
    return *rank;
}

} // namespace

void StageRecord::addFrame(double updateMilliseconds)
{
    m_updateMilliseconds.push_back(updateMilliseconds);
    if (const PlayerBase* plane = Session::plane()) {
        // Counts the change from alive to dead, so a plane that stays dead for many frames adds
        // one death.
        m_deaths += plane->isDead() && !m_wasDead ? 1 : 0;
        m_wasDead = plane->isDead();
        // Stores the new blood and subtracts it from the old. From 300 to 240 of 300 adds 0.2
        // bars; a refill, or the first frame with its old value of 0, comes out negative and adds
        // nothing.
        const int lost = std::exchange(m_blood, plane->getRemainLife()) - plane->getRemainLife();
        m_damage += lost > 0 ? static_cast<double>(lost) / plane->getLife() : 0;
        mix({plane->getPosX(), plane->getPosY()});
        mix(plane->getRemainLife());
    }
    for (const auto& enemy : EnemyMgr::shareEnemyMgr()->getEnemyList()) {
        mix(enemy->getPosition());
        mix(enemy->getLife());
    }
    if (const BossBase* boss = BossMgr::shareBossMgr()->GetCurrentBossHandle()) {
        engine::Vec2 centre;
        boss->getPosition(&centre.x, &centre.y);
        mix(centre);
    }
    const BarrageMgr& bullets = *BarrageMgr::shareBarrageMgr();
    for (const BulletList* group : {&bullets.getEnemyBarrage(), &bullets.getPlayerBarrage()}) {
        for (const auto& bullet : *group)
            mix(bullet->getPosition());
    }
    for (const auto& item : ItemSystem::shareItemSystem()->getItems())
        mix(item->getPosition());
    const GrivoGameMgr& manager = *GrivoGameMgr::shareGrivoGameMgr();
    // Counters enter the hash as floats, which hold whole numbers exactly up to 16,777,216.
    for (const int counter : {manager.GetPlayerCoin(), manager.GetEenemyHited(), manager.GetEnemyDestroyed()})
        mix(counter);
}

double StageRecord::updateMsP99() const
{
    return percentile99(m_updateMilliseconds);
}

double StageRecord::drawCallsP99() const
{
    return percentile99(m_drawCalls);
}

void StageRecord::mix(float value)
{
    constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
    // The rotation makes order count, and an odd multiplier loses nothing modulo 2^64. Hashing the
    // bits of the float lets even the smallest difference show.
    m_state = (std::rotl(m_state, 1) ^ std::bit_cast<std::uint32_t>(value)) * kOddMultiplier;
}

void StageRecord::mix(engine::Vec2 point)
{
    mix(point.x);
    mix(point.y);
}

} // namespace playtest
