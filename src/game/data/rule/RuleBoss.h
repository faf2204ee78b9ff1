#pragma once

#include "game/data/rule/RuleFile.h"

#include <memory>

/// The rules of one boss form. Records stay valid until the next load or the reader's end.
class RuleBoss {
public:
    static std::unique_ptr<RuleBoss> Create() { return std::make_unique<RuleBoss>(); }

    /// Reads a "rule.boss" file. On failure it logs and changes nothing.
    void LoadRule(const char* path);

    std::span<const RapidBodyRule> getBossRapidBodyRuleEx() const { return m_file.table<RapidBodyRule>(); }
    std::span<const RapidPartRule> getBossRapidPartRuleEx() const { return m_file.table<RapidPartRule>(); }
    std::span<const RapidMotionRule> getBossRapidMotionRuleEx() const { return m_file.table<RapidMotionRule>(); }
    std::span<const BarrageRule> getBossBarrageEx() const { return m_file.table<BarrageRule>(); }
    std::span<const BossRule> getBossRuleEx() const { return m_file.table<BossRule>(); }

    /// By position in the table. Outside it the result is null, after a log line and a failed assertion.
    const BarrageRule* getBossBarrage(int index) const;

    const BossRuleFile& tables() const { return m_file; }

private:
    BossRuleFile m_file;
};
