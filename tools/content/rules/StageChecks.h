#pragma once

#include "content/rules/Timeline.h"

namespace content {

/// Throws unless the game can play the stage with that number to its end. This holds for both modes.
void checkPlayable(const Element& stage, int number, const std::vector<Sortie>& sorties);

/// Throws when a player who shoots everything down at once would wait too long for the next enemy.
void checkNoEmptySky(const std::vector<Sortie>& sorties);

/// Throws when the enemies of a stage drop so many coins that the result would count them up for too long.
void checkCoins(const Element& stage, const NpcRuleFile& file);

} // namespace content
