/*
 * Looks up an achievement's reward in a fixed table and builds the paths of its three pictures
 * from its number.
 */
#include "game/data/Achievement.h"

#include <fmt/core.h>

#include <array>

namespace {

// Indexed by E_ACHIEVEMENT, so the rows must keep the order of the enumerators. A row left off the
// end would still compile, as a reward of nothing, whereas one too many would not.
constexpr std::array<AchievementReward, kAchievementCount> kRewards{{
    {.coins = 100},                 // PASS_STAGE_1
    {.coins = 200},                 // PASS_STAGE_4
    {.coins = 300},                 // PASS_STAGE_12
    {.coins = 50000},               // ALL_GRADES_AT_CAP
    {.coins = 500, .shields = 2},   // PASS_STAGE_18
    {.coins = 100},                 // FIRST_BLOOD
    {},                             // RESERVED
    {.bombs = 2},                   // BEST_BOSS_REWARD
    {.bombs = 5},                   // THREE_REVIVES
    {.coins = 100},                 // BOMB_KILLS_BOSS
    {.coins = 50},                  // 2000_COINS
    {.bombs = 3},                   // SECOND_PLANE
    {.coins = 6000},                // ALL_PLANES
    {.coins = 100},                 // ANY_WING_PLANE
    {.bombs = 3},                   // MAX_XULI
    {.bombs = 5, .rebornCards = 5}, // MAX_MAIN_GUN
    {.shields = 2, .bombs = 3},     // ALL_BOSSES
    {.bombs = 3},                   // 8_BOMBS
    {.shields = 3},                 // 8_SHIELDS
    {.coins = 50},                  // 10000_KM
    {.shields = 1, .bombs = 1},     // NO_DAMAGE
    {.shields = 1},                 // ONE_LIFE_6_STAGES
    {.shields = 1, .bombs = 1},     // ONE_LIFE_8_STAGES
    {.shields = 1, .bombs = 1},     // COMPLETION_100
    {.wingPlane = 1},               // 12_THREE_STARS
}};

} // namespace

AchievementInfo getAchievementInfo(E_ACHIEVEMENT id)
{
    // Picture numbers start at 1: id 0 gives AchieveList/T/1_title.png.
    const std::string stem = fmt::format("AchieveList/T/{}", id + 1);
    // A negative id becomes a huge index, so at() throws std::out_of_range for it as for one past
    // the end.
    return {kRewards.at(static_cast<std::size_t>(id)), stem + "_title.png", stem + ".png", stem + "_pressed.png"};
}
