#pragma once

#include "game/boss/BossStage.h"
#include "game/data/rule/RuleFile.h"

#include <string_view>

// The roles of the parts are fixed by their order in the rule file.

/// The first four parts are the legs. The four after them, if any, ride on the body, and the last two of those spin.
inline constexpr std::size_t kCrabLegs = 4;
inline constexpr std::size_t kCrabPartsWithFittings = 8;
/// The first part is the wings, and the last is the jet.
inline constexpr std::size_t kHawkParts = 7;

/// What keeps a form of that kind from being built from `file`; empty when every count and index in it is sound.
std::string_view findBossRuleFault(BossKind kind, const BossRuleFile& file, std::span<const WeaponMgRule> guns);
