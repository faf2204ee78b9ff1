#pragma once

#include <string>

/// The enemy rule files, which the content builder writes and the game reads. It depends on nothing else, so that
/// the content builder can include it.
namespace EnemyRuleFiles {

inline constexpr const char* kEndlessPath = "rule/challenge/rule.npc";
/// The endless mode draws its enemies from this many records.
inline constexpr int kEndlessUnits = 14;

inline constexpr const char* kPreviewPath = "rule/show/rule.npc";
/// The upgrade screen shows the record of this number, with the pictures of this enemy.
inline constexpr int kPreviewEnemy = 21;

/// The file of a campaign stage, or of its boss-mode twin.
inline std::string stagePath(int stage, bool bossMode)
{
    return (bossMode ? "rule/boss_mode/npc/" : "rule/map/") + std::to_string(stage) + "/rule.npc";
}

} // namespace EnemyRuleFiles
