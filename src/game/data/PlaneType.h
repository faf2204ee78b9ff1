#pragma once

/// Ids of the "player" configuration table: every plane on the player's side.
namespace PlaneType {

inline constexpr int kXfu5 = 0;
inline constexpr int kP63 = 1;
inline constexpr int kBf109 = 2;
inline constexpr int kGo229 = 3;
inline constexpr int kHen = 4;
inline constexpr int kP40 = 5;
inline constexpr int kStandardCount = 6;

inline constexpr int kFirstWing = 6;
inline constexpr int kZhineng = 8;
inline constexpr int kZhuizong = 9;
inline constexpr int kZhenlie = 11;
inline constexpr int kLastWing = 11;

inline constexpr int kFirstCalledIn = 12;
inline constexpr int kLastCalledIn = 17;

inline constexpr int kS07 = 22;
inline constexpr int kEndless = 23;

constexpr bool isStandard(int type)
{
    return type >= 0 && type < kStandardCount;
}
constexpr bool isWing(int type)
{
    return type >= kFirstWing && type <= kLastWing;
}
constexpr bool isCalledIn(int type)
{
    return type >= kFirstCalledIn && type <= kLastCalledIn;
}

} // namespace PlaneType

/// The plane in use, as the settings hold it: a standard plane's type, or `kS07`.
namespace PlaneChoice {

inline constexpr int kNone = -1;
inline constexpr int kS07 = 7;

constexpr int toPlaneType(int choice)
{
    return choice == kS07 ? PlaneType::kS07 : choice;
}

} // namespace PlaneChoice
