#pragma once

#include "game/data/Achievement.h"

/// A state below `kAchievementReached` is the progress in percent.
inline constexpr int kAchievementReached = 100;
inline constexpr int kAchievementRewardTaken = 101;

/// 0 while nothing is stored.
int getAchievementState(E_ACHIEVEMENT achievement);

/// Does not flush the settings store.
void setAchievementState(E_ACHIEVEMENT achievement, int state);

/// How many achievements are reached, whether or not their reward has been taken.
int getAchievedCount();
