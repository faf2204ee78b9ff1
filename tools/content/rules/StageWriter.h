#pragma once

#include "content/rules/Timeline.h"

namespace content {

/// The tables of a stage's "rule.npc", with its "firepower", "coins" and barrage tuning applied. Throws Error.
NpcRuleFile writeStage(const RuleSources& sources, const Element& stage, const Terrain& terrain,
                       const std::vector<Sortie>& sorties);

} // namespace content
