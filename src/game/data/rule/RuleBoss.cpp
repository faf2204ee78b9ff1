/*
 * Loads the rule tables of a boss form and hands out barrages by position. A rejected path or file
 * leaves the earlier tables, and pointers into them, intact.
 */
#include "game/data/rule/RuleBoss.h"

#include "game/data/rule/RuleLoading.h"

void RuleBoss::LoadRule(const char* path)
{
    if (checkRulePath("RuleBoss", path))
        loadRuleFile("RuleBoss", path, m_file);
}

const BarrageRule* RuleBoss::getBossBarrage(int index) const
{
    const auto* barrage = m_file.record<BarrageRule>(index);
    if (!barrage) {
        engine::logError("RuleBoss::getBossBarrage get boss barrage err! the index is {}", index);
        engine::verify(false, "RuleBoss::getBossBarrage get boss barrage err!");
    }
    return barrage;
}
