#pragma once

/// Item ids of the progress store.
namespace ItemId {

inline constexpr int kNone = -1;

// A wing plane's item id is also its `PlaneType`.
inline constexpr int kZhineng = 8;
inline constexpr int kZhuizong = 9;
inline constexpr int kZhenlie = 11;

// A standard plane's item id is `kFirstPlane` + its `PlaneType`.
inline constexpr int kFirstPlane = 12;
inline constexpr int kXfu5 = 12;
inline constexpr int kP63 = 13;
inline constexpr int kBf109 = 14;
inline constexpr int kGo229 = 15;
inline constexpr int kHen = 16;
inline constexpr int kP40 = 17;
inline constexpr int kLastPlane = 17;

inline constexpr int kBomb = 18;
inline constexpr int kShield = 23;

/// The store lists the ids from 0 up to this.
inline constexpr int kCount = 24;

/// What the s07 is called where a plane's item id is expected: `kFirstPlane` + `PlaneChoice::kS07`.
/// The store does not hold it; ask `check_plane_buy`.
inline constexpr int kS07 = 19;

} // namespace ItemId
