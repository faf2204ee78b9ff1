#pragma once

#include "game/data/rule/RuleFile.h"

#include <memory>

/// The rules of one stage: its timeline, and the enemies, tracks, animations, guns and barrages that it names.
/// Records stay valid until the next load or `destroyInstance`.
class RuleNpc {
public:
    /// The one reader, made empty on first use. Null for any `flag` but 0.
    static RuleNpc* shareRulesEngine(int flag = 0);

    /// Frees the reader, if there is one, and clears the load flag.
    static void destroyInstance();

    static bool getLoadFlag() { return m_loadFlag; }

    /// Reads a "rule.npc" file and scales some of its fields. On failure it logs and changes nothing.
    bool LoadRule(const char* path, float burstWaitFactor = 1, float bulletSpeedFactor = 1, float coinFactor = 1,
                  float scoreFactor = 1, float bulletPowerFactor = 1);

    std::span<const StrategyRule> GetStrategyRule() const { return m_file.table<StrategyRule>(); }

    /// The run of records with that id; empty when there is none.
    std::span<const StrategyRule> GetStrategyRuleById(int id) const;
    std::span<const BarrageRule> GetBarrageRuleById(int id) const;

    /// By position in the table. Outside it the result is null, and all but the first log a line.
    const TrackRule* GetTrackRuleById(int index) const;
    const AnimationRule* GetAnimationRuleById(int index) const;
    const BatteryRule* GetBatteryRuleById(int index) const;
    const EnemyRule* GetEnemyRuleById(int index) const;

    const NpcRuleFile& tables() const { return m_file; }

private:
    static std::unique_ptr<RuleNpc> m_RulesEngine;
    static bool m_loadFlag;

    NpcRuleFile m_file;
};
