/*
 * Keeps the shared reader of a stage's rules. A load swaps in the tables of the file and then
 * scales burst waits, bullet speeds and powers, coins and scores in place, so lookups return the
 * adjusted values. Strategies and barrages are found by id, as runs of neighbouring records;
 * tracks, animations, guns and enemies are found by position, whatever the getters' names say.
 */
#include "game/data/rule/RuleNpc.h"

#include "game/data/rule/RuleLoading.h"

#include <limits>

namespace {

constexpr std::array kUnscaledBulletKinds{0, 4, 5};

template <typename Field>
void scale(Field& field, float factor)
{
    // The largest values of a field round up as floats, past what the field can hold.
    const double product = static_cast<float>(field) * factor;
    using Limits = std::numeric_limits<Field>;
    // The cast drops the fraction: a speed of 15 at a factor of 1.5 gives 22.5 and is stored as
    // 22.
    field = static_cast<Field>(std::clamp<double>(product, Limits::min(), Limits::max()));
}

/// The table is sorted by id, so the search ends at the first greater one.
template <typename Record>
std::span<const Record> runOf(const std::vector<Record>& table, int id)
{
    // With ids 1, 2, 2, 5 and a search for 2, `end` stops at the 5 and `count` is 2, which gives
    // the two middle records. A search for 3 stops at the same place with a count of 0, so the run
    // is empty.
    const auto end = std::ranges::find_if(table, [id](const Record& record) { return record.id > id; });
    const auto count = std::count_if(table.begin(), end, [id](const Record& record) { return record.id == id; });
    return {end - count, end};
}

template <typename Record>
const Record* recordOrLog(const NpcRuleFile& file, int index, const char* getterName)
{
    const auto* record = file.record<Record>(index);
    if (!record)
        engine::logError(" RuleNpc::{} the index is {}", getterName, index);
    return record;
}

} // namespace

std::unique_ptr<RuleNpc> RuleNpc::m_RulesEngine;
bool RuleNpc::m_loadFlag = false;

RuleNpc* RuleNpc::shareRulesEngine(int flag)
{
    if (flag != 0)
        return nullptr;
    if (!m_RulesEngine)
        m_RulesEngine = std::make_unique<RuleNpc>();
    return m_RulesEngine.get();
}

void RuleNpc::destroyInstance()
{
    m_RulesEngine.reset();
    m_loadFlag = false;
}

bool RuleNpc::LoadRule(const char* path, float burstWaitFactor, float bulletSpeedFactor, float coinFactor,
                       float scoreFactor, float bulletPowerFactor)
{
    if (!checkRulePath("RuleNpc", path) || !loadRuleFile("RuleNpc", path, m_file))
        return false;

    // The tables hold fresh file values here, so the factors of an earlier load do not pile up.
    for (BarrageRule& barrage : m_file.table<BarrageRule>())
        scale(barrage.burstWait, burstWaitFactor);
    for (BulletRule& bullet : m_file.table<BulletRule>()) {
        scale(bullet.speed, bulletSpeedFactor);
        // Bullets of the listed kinds keep the power from the file, though their speed is scaled
        // like the rest.
        if (std::ranges::count(kUnscaledBulletKinds, bullet.kind) == 0)
            scale(bullet.power, bulletPowerFactor);
    }
    for (EnemyRule& enemy : m_file.table<EnemyRule>()) {
        scale(enemy.coins, coinFactor);
        scale(enemy.score, scoreFactor);
    }
    // A failed reload returns before this line and leaves the flag as it was, which still fits
    // because the old tables stay too.
    m_loadFlag = true;
    return true;
}

std::span<const StrategyRule> RuleNpc::GetStrategyRuleById(int id) const
{
    return runOf(m_file.table<StrategyRule>(), id);
}

std::span<const BarrageRule> RuleNpc::GetBarrageRuleById(int id) const
{
    return runOf(m_file.table<BarrageRule>(), id);
}

const TrackRule* RuleNpc::GetTrackRuleById(int index) const
{
    return m_file.record<TrackRule>(index);
}

const AnimationRule* RuleNpc::GetAnimationRuleById(int index) const
{
    return recordOrLog<AnimationRule>(m_file, index, "GetAnimationRuleById");
}

const BatteryRule* RuleNpc::GetBatteryRuleById(int index) const
{
    return recordOrLog<BatteryRule>(m_file, index, "GetBatteryRuleById");
}

const EnemyRule* RuleNpc::GetEnemyRuleById(int index) const
{
    return recordOrLog<EnemyRule>(m_file, index, "GetEnemyRuleById");
}
