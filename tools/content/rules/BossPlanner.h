#pragma once

#include "content/core/Plan.h"
#include "content/rules/RuleSources.h"

namespace content {

/// Adds the rule file of every form of every <boss>. Throws Error.
void compileBosses(const RuleSources& sources, Package& files);

/// The text of "config/boss_blood_tip.json": the life of each boss-mode gate's boss, all its forms together, as the
/// rules in `files` give it.
std::string bossBloodTips(const Package& files);

/// Throws unless every form that the game asks for has its rules, and every picture that those name.
void checkBossesComplete(const Package& files);

} // namespace content
