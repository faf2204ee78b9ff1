#pragma once

#include "game/data/rule/RuleRecords.h"

/// The enemy ids that have behaviour of their own.
namespace EnemyId {

inline constexpr int kWreckShip = 10;
inline constexpr int kBulletProof = 35;
inline constexpr int kLowFlier = 36;
inline constexpr int kWithoutLifeBar = 23;

/// Fades in when it enters and out when it escapes, and cannot be hit meanwhile.
constexpr bool fades(int id)
{
    return id == 14 || id == 23;
}
/// Spins instead of playing its frames, and can be linked to the player by an arc.
constexpr bool spins(int id)
{
    return id == 17 || id == 34;
}

} // namespace EnemyId
