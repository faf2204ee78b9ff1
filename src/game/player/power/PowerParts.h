#pragma once

#include "game/data/config/GameConfig.h"
#include "game/player/Creation.h"

#include <algorithm>

// What the seven power weapons have in common.

inline const CConfigPower& powerConfig()
{
    return *GameConfig::shareGameConfig()->getConfigPower();
}

/// Rows past the limit are ignored.
template <typename Row>
std::span<const Row> atMost(std::size_t limit, std::span<const Row> rows)
{
    return rows.first(std::min(rows.size(), limit));
}

/// Rockets and missiles have five looks, one for every two grades.
inline constexpr int kGradesPerProjectileSet = 2;
inline constexpr int kLastProjectileSet = 4;

inline int projectileSet(int grade)
{
    return std::min(grade / kGradesPerProjectileSet, kLastProjectileSet);
}

inline constexpr float kProjectileFrameSeconds = 0.05F;

/// Loads the sheet "<stem>.plist" and gives the name of its picture, "<stem><extension>".
std::string loadPowerSheet(const std::string& stem, const char* extension);
