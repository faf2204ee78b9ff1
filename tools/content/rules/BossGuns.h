#pragma once

#include "content/rules/RuleSources.h"
#include "game/data/rule/RuleFile.h"

namespace content {

/// The gun table of "rule/rule.weapon", from the <gun> declarations. Their ids rise, and unused records fill the gaps,
/// since the game refuses an id that is not below the number of guns. Throws Error.
WeaponRuleFile compileBossGuns(const RuleSources& sources);

} // namespace content
