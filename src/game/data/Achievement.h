/*
 * Defines the achievement numbers, and the reward and picture paths that getAchievementInfo
 * returns for each.
 */
#pragma once

#include <string>

// The values run from 0 to 24 and serve as table index and, plus 1, as picture number; inserting
// one shifts those after it.
enum E_ACHIEVEMENT : int {
    E_ACHIEVEMENT_PASS_STAGE_1,
    E_ACHIEVEMENT_PASS_STAGE_4,
    E_ACHIEVEMENT_PASS_STAGE_12,
    E_ACHIEVEMENT_ALL_GRADES_AT_CAP,
    E_ACHIEVEMENT_PASS_STAGE_18,
    E_ACHIEVEMENT_FIRST_BLOOD,
    E_ACHIEVEMENT_RESERVED,
    E_ACHIEVEMENT_BEST_BOSS_REWARD,
    E_ACHIEVEMENT_THREE_REVIVES,
    E_ACHIEVEMENT_BOMB_KILLS_BOSS,
    E_ACHIEVEMENT_2000_COINS,
    E_ACHIEVEMENT_SECOND_PLANE,
    E_ACHIEVEMENT_ALL_PLANES,
    E_ACHIEVEMENT_ANY_WING_PLANE,
    E_ACHIEVEMENT_MAX_XULI,
    E_ACHIEVEMENT_MAX_MAIN_GUN,
    E_ACHIEVEMENT_ALL_BOSSES,
    E_ACHIEVEMENT_8_BOMBS,
    E_ACHIEVEMENT_8_SHIELDS,
    E_ACHIEVEMENT_10000_KM,
    E_ACHIEVEMENT_NO_DAMAGE,
    E_ACHIEVEMENT_ONE_LIFE_6_STAGES,
    E_ACHIEVEMENT_ONE_LIFE_8_STAGES,
    E_ACHIEVEMENT_COMPLETION_100,
    E_ACHIEVEMENT_12_THREE_STARS,
};

// Has to equal the number of enumerators, as it sizes the reward table.
inline constexpr int kAchievementCount = 25;

// Table rows name only what they grant, and their designated initialisers must follow the order of
// these fields.
struct AchievementReward {
    int coins = 0;
    int shields = 0;
    int bombs = 0;
    int rebornCards = 0;
    int wingPlane = 0; ///< Above 0: one "zhuizong".
};

struct AchievementInfo {
    AchievementReward reward;
    std::string titlePicture;
    std::string icon;
    std::string pressedIcon;
};

/// `id` is below `kAchievementCount`.
AchievementInfo getAchievementInfo(E_ACHIEVEMENT id);
