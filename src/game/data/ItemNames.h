#pragma once

#include <array>

/// The names of the things that a player can own, as `DataUIStore` and `DataUIPlaneUpgrade` take them.
namespace ItemName {

inline constexpr const char* kSpit = "spit"; ///< Plane fragments.
inline constexpr const char* kBox = "box";   ///< Chests.
inline constexpr const char* kRebornCard = "rebord_card";

inline constexpr const char* kXfu5 = "xfu5";
inline constexpr const char* kP63 = "p63";
inline constexpr const char* kBf109 = "bf109";
inline constexpr const char* kGo229 = "go229";
inline constexpr const char* kHen = "hen";
inline constexpr const char* kP40 = "p40";
inline constexpr const char* kS07 = "s07";

inline constexpr const char* kZhuizong = "zhuizong";
inline constexpr const char* kZhineng = "zhineng";
inline constexpr const char* kZhenlie = "zhenlie";

inline constexpr const char* kShield = "shield";
inline constexpr const char* kBomb = "bomb";

/// In the order of the shop; a plane's position here is its plane index.
inline constexpr std::array kPlanes{kXfu5, kP63, kBf109, kGo229, kHen, kP40, kS07};
inline constexpr std::array kWingPlanes{kZhuizong, kZhineng, kZhenlie};

} // namespace ItemName

/// The three grades of a plane.
namespace GradeKey {

inline constexpr const char* kDefense = "defense_grade";
inline constexpr const char* kAttack = "attack_grade";
inline constexpr const char* kXuli = "xuli_grade"; ///< The charged power weapon.

} // namespace GradeKey
