#pragma once

#include "game/data/ItemNames.h"

/// Keys of the obscured integer settings that more than one folder uses.
namespace SettingKey {

inline constexpr const char* kSpit = ItemName::kSpit;
inline constexpr const char* kBox = ItemName::kBox;
inline constexpr const char* kRebornCard = ItemName::kRebornCard;
inline constexpr const char* kShareScore = "share_score";
inline constexpr const char* kCompletion = "wanchengdu";

/// Holds `kS07Owned` once the player has the s07.
inline constexpr const char* kS07 = "E_PLAYER_S_07";
inline constexpr int kS07Owned = 100;

inline constexpr const char* kCurrentPlane = "current_select_plane"; ///< A `PlaneChoice`.
inline constexpr const char* kCurrentWingPlane = "current_use_wm";   ///< An `ItemId`.

inline constexpr const char* kEndlessBestScore = "Challenge_best_score";
inline constexpr const char* kFirstTimeGoHome = "guide_first_time_go_home";
inline constexpr const char* kBombsUsedInStage = "UIAchievement::bb_use_in_one_scene";
inline constexpr const char* kShieldsUsedInStage = "UIAchievement::shield_use_in_one_scene";

} // namespace SettingKey
