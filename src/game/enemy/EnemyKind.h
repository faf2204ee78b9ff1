#pragma once

/// The values of an enemy rule's category.
namespace EnemyCategory {

inline constexpr int kAir = 0;          ///< Sparks when broken; falls where it died.
inline constexpr int kAirGliding = 1;   ///< Sparks when broken; flies on while it falls.
inline constexpr int kAirSparkless = 2; ///< Flies on while it falls.
inline constexpr int kGround = 3;
inline constexpr int kSea = 4;

constexpr bool isAir(int category)
{
    return category <= kAirSparkless;
}

} // namespace EnemyCategory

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
