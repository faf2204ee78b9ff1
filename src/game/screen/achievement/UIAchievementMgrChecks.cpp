/*
 * Decides whether a reported achievement has really been reached. The report is looked up in a
 * table that pairs each listed achievement with a judge and a flag key. The judge returns a
 * verdict, and the common runner turns it into stored progress or into a flag, the reached state
 * and a notification. Some judges also count the call itself, so a report must be made once per
 * event.
 */
#include "game/screen/achievement/UIAchievementMgr.h"

#include "engine/core/Notifications.h"
#include "game/data/ItemId.h"
#include "game/data/ItemNames.h"
#include "game/data/Notifications.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/user/BKUserData.h"
#include "game/data/user/PlaneOwnership.h"
#include "game/screen/achievement/AchievementState.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/stage/GrivoGameMgr.h"

#include <algorithm>
#include <optional>

namespace {

// What a judge found out. An empty progress leaves the stored state untouched, which is different
// from storing 0.
struct Verdict {
    bool met = false;
    /// The percentage to store while the achievement is not met, for those that show progress.
    std::optional<int> progress{};
};

constexpr int kRevivesNeeded = 3;
// Two revives give 66 percent. Even three would give 99, so this percentage never reaches the
// value that means reached.
constexpr int kPercentPerRevive = 33;
constexpr int kCoinsNeeded = 2000;
constexpr int kUsesNeeded = 8;
constexpr int kThreeStarStagesNeeded = 12;
constexpr int kPlaneCount = static_cast<int>(ItemName::kPlanes.size());

// Relies on the plane ids following one another without gaps from kFirstPlane.
int planesOwned()
{
    int count = 0;
    for (int index = 0; index < kPlaneCount; ++index) {
        if (check_plane_buy(ItemId::kFirstPlane + index))
            ++count;
    }
    return count;
}

/// For achievements whose callers have tested the condition.
Verdict always()
{
    return {true};
}

// Stages count from 0, so stage 4 of the achievement's name is checked as 3.
template <int Stage>
Verdict check_stage()
{
    return {GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene() == Stage};
}

template <int Stages>
Verdict check_one_life()
{
    return {UIAchievementMgr::one_life_pass_scene_count >= Stages};
}

// Succeeds on exactly the third call, which is why it needs no flag. Later calls return neither
// success nor progress, so they can neither announce it again nor overwrite a state of 100 or 101.
Verdict check_three_buy_life()
{
    const int revives = BKAddIntegerForKey("UIAchievement::check_buy_life_count", 1);
    if (revives > kRevivesNeeded)
        return {};
    return {revives == kRevivesNeeded, revives * kPercentPerRevive};
}

Verdict check_first_bb_kill_boss()
{
    return {GrivoGameMgr::shareGrivoGameMgr()->IsBigBangKilled()};
}

Verdict check_pick_coin_more_than_2000()
{
    // The clamp keeps the percentage between 0 and 100 and lets the equality below stand for "2000
    // or more". With 500 coins the progress is 25; with 1999 the integer division gives 99, so 100
    // is not shown too early.
    const int coins = std::clamp(BKGetIntegerForKey(GameRanking::kCoinsCollectedKey), 0, kCoinsNeeded);
    return {coins == kCoinsNeeded, coins * kAchievementReached / kCoinsNeeded};
}

Verdict check_second_plane()
{
    // Progress is a fixed 50 for as long as fewer than two planes are owned.
    return {planesOwned() > 1, kAchievementReached / 2};
}

Verdict check_all_plane()
{
    const int owned = planesOwned();
    // The integer division rounds down, so the percentage stays below 100 until the last plane is
    // owned.
    return {owned == kPlaneCount, owned * kAchievementReached / kPlaneCount};
}

Verdict check_kill_all_boss()
{
    CDataBossMode& bossMode = *GameData::shareGameData()->getDataBossMode();
    int beaten = 0;
    for (int gate = 0; gate < SceneId::kStageCount; ++gate) {
        if (bossMode.getDataBossModePassInfo(gate)->isPassed())
            ++beaten;
    }
    // Carries no progress, so the stored state does not move until every boss gate is passed.
    return {beaten == SceneId::kStageCount};
}

Verdict check_8_bb_use_in_one_scene()
{
    // The call itself counts one use, so the eighth call within the same count succeeds. Asking
    // without a use would falsify the count.
    return {BKAddIntegerForKey(SettingKey::kBombsUsedInStage, 1) >= kUsesNeeded};
}

Verdict check_8_shield_use_in_one_scene()
{
    return {BKAddIntegerForKey(SettingKey::kShieldsUsedInStage, 1) >= kUsesNeeded};
}

Verdict check_wu_shang()
{
    return {GrivoGameMgr::shareGrivoGameMgr()->IsNoDamagePassed()};
}

Verdict check_12_scene_three_level()
{
    return {BKUserData::getScene3StarCount() >= kThreeStarStagesNeeded};
}

// One row of the table: the achievement, the function that judges it, and the key that remembers
// its success.
struct Check {
    E_ACHIEVEMENT achievement;
    Verdict (*judge)();
    /// Set once the check has succeeded. Null for the one that can succeed only once by itself.
    const char* flagKey;
};

// The flag keys are stored data: those that do not match their achievement must stay as they are.
constexpr std::array kChecks{
    Check{E_ACHIEVEMENT_PASS_STAGE_1, check_stage<0>, "UIAchievement::check_1"},
    Check{E_ACHIEVEMENT_PASS_STAGE_4, check_stage<3>, "UIAchievement::check_2"},
    Check{E_ACHIEVEMENT_PASS_STAGE_12, check_stage<11>, "UIAchievement::check_3"},
    Check{E_ACHIEVEMENT_ALL_GRADES_AT_CAP, always, "UIAchievement::check_4"},
    Check{E_ACHIEVEMENT_PASS_STAGE_18, check_stage<17>, "UIAchievement::check_5"},
    Check{E_ACHIEVEMENT_FIRST_BLOOD, always, "UIAchievement::check_fristblood"},
    Check{E_ACHIEVEMENT_BEST_BOSS_REWARD, always, "UIAchievement::check_first_buy_life"},
    Check{E_ACHIEVEMENT_THREE_REVIVES, check_three_buy_life, nullptr},
    Check{E_ACHIEVEMENT_BOMB_KILLS_BOSS, check_first_bb_kill_boss, "UIAchievement::check_first_bb_kill_boss"},
    Check{E_ACHIEVEMENT_2000_COINS, check_pick_coin_more_than_2000, "UIAchievement::check_pick_coin_more_than_2000"},
    Check{E_ACHIEVEMENT_SECOND_PLANE, check_second_plane, "UIAchievement::check_second_plane"},
    Check{E_ACHIEVEMENT_ALL_PLANES, check_all_plane, "UIAchievement::check_all_plane"},
    Check{E_ACHIEVEMENT_ANY_WING_PLANE, always, "UIAchievement::check_any_wingplane"},
    Check{E_ACHIEVEMENT_MAX_XULI, always, "UIAchievement::check_max_xuli"},
    Check{E_ACHIEVEMENT_MAX_MAIN_GUN, always, "UIAchievement::check_ANVANCE_MG"},
    Check{E_ACHIEVEMENT_ALL_BOSSES, check_kill_all_boss, "UIAchievement::check_kill_all_boss"},
    Check{E_ACHIEVEMENT_8_BOMBS, check_8_bb_use_in_one_scene, "UIAchievement::check_8_bb_use_in_one_scene"},
    Check{E_ACHIEVEMENT_8_SHIELDS, check_8_shield_use_in_one_scene, "UIAchievement::check_8_shield_use_in_one_scene"},
    Check{E_ACHIEVEMENT_10000_KM, always, "UIAchievement::check_kill_2000_enemy"},
    Check{E_ACHIEVEMENT_NO_DAMAGE, check_wu_shang, "UIAchievement::check_wu_shang"},
    Check{E_ACHIEVEMENT_ONE_LIFE_6_STAGES, check_one_life<6>, "UIAchievement::check_one_life_4_scene"},
    Check{E_ACHIEVEMENT_ONE_LIFE_8_STAGES, check_one_life<8>, "UIAchievement::check_one_life_6_scene"},
    Check{E_ACHIEVEMENT_COMPLETION_100, always, "UIAchievement::check_kill_all_in_scene"},
    Check{E_ACHIEVEMENT_12_THREE_STARS, check_12_scene_three_level, "UIAchievement::check_12_scene_three_level"},
};

/// True when this call reached the achievement.
bool run(const Check& check)
{
    // The judge comes first, because some of them count and go on counting after their success.
    const Verdict verdict = check.judge();
    // Stops here before any progress is written. Otherwise a later unmet verdict would put a
    // percentage over a state of 100 or 101, and the reward could be earned again.
    if (check.flagKey && BKGetIntegerForKey(check.flagKey) != 0)
        return false;
    if (!verdict.met) {
        // An unmet verdict may still move the progress bar, but it is not announced.
        if (verdict.progress)
            setAchievementState(check.achievement, *verdict.progress);
        return false;
    }
    if (check.flagKey)
        BKSetIntegerForKey(check.flagKey, 1);
    // The state becomes 100, not 101: the reward is handed out later, when the player collects it
    // in the detail panel.
    setAchievementState(check.achievement, kAchievementReached);
    return true;
}

} // namespace

void UIAchievementMgr::check_achievement(E_ACHIEVEMENT achievement)
{
    // An achievement that has no row in the table is ignored without a message.
    const auto* check = std::ranges::find(kChecks, achievement, &Check::achievement);
    if (check != kChecks.end() && run(*check))
        engine::Notifications::post(Notification::kShowAchievementDialog, achievement);
}
