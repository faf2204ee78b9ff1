/*
 * Turns the game manager's state after a run into stored records and analytics events. bankRun
 * comes first, since it sets the star flags that starCount and recordStars read later. The score
 * and star records are kept for each stage and replaced only by a better result. The functions
 * hold no state of their own, so the manager must still be on the finished stage when they are
 * called.
 */
#include "game/hud/SettlementRecords.h"

#include "engine/core/Settings.h"
#include "game/app/KestrixGamer.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/host/DataCheckMgr.h"
#include "game/host/ZanvoSdk.h"
#include "game/hud/PlayTime.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/stage/GrivoGameMgr.h"

#include <fmt/core.h>

#include <algorithm>

namespace SettlementRecords {

namespace {

constexpr std::array kClearAchievements{
    E_ACHIEVEMENT_PASS_STAGE_1,      E_ACHIEVEMENT_PASS_STAGE_4, E_ACHIEVEMENT_PASS_STAGE_12,
    E_ACHIEVEMENT_PASS_STAGE_18,     E_ACHIEVEMENT_NO_DAMAGE,    E_ACHIEVEMENT_ONE_LIFE_6_STAGES,
    E_ACHIEVEMENT_ONE_LIFE_8_STAGES,
};

GrivoGameMgr& manager()
{
    return *GrivoGameMgr::shareGrivoGameMgr();
}

int stage()
{
    return manager().GetCurrentScene();
}

std::string bestScoreKey()
{
    // Each stage has its own key, such as "best_ranking_score_case_3" for stage 3.
    return fmt::format("best_ranking_score_case_{}", stage());
}

// The medals already include every coin picked up, so clearing a stage pays for those twice.
void bankCoins()
{
    const int coins = manager().GetPlayerCoin();
    const int medals = manager().GetSceneMedals();
    // Reported before the coins are added, so the total sent is the balance without this run. With
    // 30 coins picked up and 50 medals, the gain is 80.
    ZanvoSdkOsGainCoin("PassedGivingCoin", coins + medals, QvtGetCoinTotall());
    QvtAddCoin(coins);
    QvtAddCoin(medals);
}

void recordProgress()
{
    BKSetIntegerForKey("last_scene_pass", stage());
    // The furthest stage only moves forward: replaying stage 2 after passing 5 leaves it at 5,
    // while "last_scene_pass" becomes 2.
    if (stage() > BKUserData::getScenePassID())
        BKUserData::setScenePass(stage());
}

} // namespace

void bankRun()
{
    for (const E_ACHIEVEMENT achievement : kClearAchievements)
        UIAchievementMgr::check_achievement(achievement);
    ZanvoSdkOsSetEvent("PLAYER_SCENE_RUSH", std::to_string(stage() + 1).c_str());
    DataCheckMgr::LEVELS(DC_LEVELS_COMPLETE, stage());

    const int deaths = manager().GetLifeUsed();
    // One star for clearing the stage, a second for at most one death and a third for none, so 0,
    // 1 and 2 deaths give 3, 2 and 1 stars.
    manager().setStarFlags({true, deaths <= 1, deaths == 0});
    bankCoins();
    save_user_achieve();
    recordProgress();
    engine::Settings::flush();
}

int bestScore()
{
    return BKGetIntegerForKey(bestScoreKey().c_str());
}

bool recordScore()
{
    const int score = GameRanking::get_ranking_score();
    // Equalling the best is not a record. A caller that wants to show the old best must read it
    // before this call overwrites it.
    if (score <= bestScore())
        return false;
    BKSetIntegerForKey(bestScoreKey().c_str(), score);
    return true;
}

void recordRunTotals()
{
    ZanvoSdkOsSetEvent("PLAY_TIME", describePlayTime().c_str());
    // Lives are stored by plane, so each plane keeps its own remaining count.
    const std::string livesKey = fmt::format("m_plane_life_count_{}", KestrixGamer::shareKestrixGamer()->m_planeId);
    BKSetIntegerForKey(livesKey.c_str(), manager().getPlaneLifeCount());
    engine::Settings::flush();
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_2000_COINS);
}

int starCount()
{
    return static_cast<int>(std::ranges::count(manager().getStarFlags(), true));
}

bool recordStars()
{
    const int stars = starCount();
    ZanvoSdkOsSetEvent(fmt::format("STAR_{}", std::max(stars, 1)).c_str(), std::to_string(stage()).c_str());

    // Compared before the new value is stored. A first single star is saved as a record but gives
    // false; going from 1 to 2 gives true, and repeating 2 gives false.
    const bool isRecord = stars > BKUserData::getScene3StarInfoBySceneID(stage());
    if (isRecord)
        BKUserData::setScene3StarInof(stage(), stars);
    return isRecord && stars > 1;
}

} // namespace SettlementRecords
