/*
 * Formats the game manager's scene and playing time, dropping fractions and padding nothing: 125.9
 * seconds in scene 3 gives "SCENE_3 : 2 min:5 sec".
 */
#include "game/hud/PlayTime.h"

#include "game/stage/GrivoGameMgr.h"

#include <fmt/core.h>

std::string describePlayTime()
{
    constexpr int kSecondsPerMinute = 60;
    const GrivoGameMgr* manager = GrivoGameMgr::shareGrivoGameMgr();
    const auto seconds = static_cast<int>(manager->getGamingTime());
    return fmt::format("SCENE_{} : {} min:{} sec", manager->GetCurrentScene(), seconds / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}
