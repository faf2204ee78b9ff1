// The settings store, with what is kept in it as text: the planes' grades and the two leaderboards.
#include "fuzz/FuzzHost.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/ranking/GameRanking.h"

#include "engine/core/Settings.h"

// Makes the input the settings file, has the store and the user data start afresh, then goes
// through both leaderboards and some integers and saves a number made from the input's length. The
// user data is destroyed before and after, so that one input's does not carry over to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::host();
    // A static initialiser runs once per process, so later inputs reuse the loaded configuration.
    static const bool config = GameConfig::shareGameConfig()->LoadData();
    (void)config;

    fuzz::writeData(std::string(engine::Settings::kFileName), fuzz::text({data, size}));
    engine::Settings::unload();
    BKUserData::destroyInstance();
    BKUserData::shareBKUserData();
    for (const char* key : {GameRanking::kStageListKey, GameRanking::kEndlessListKey}) {
        get_current_player_ranking_idx(GameRanking::getRankingDatas(key));
        replace_current_user_and_save(key);
    }
    for (const char* key : {GameRanking::kStageRowKey, GameRanking::kEndlessRowKey, GameRanking::kCoinsCollectedKey})
        BKGetIntegerForKey(key);
    save_life_achieve(static_cast<int>(size));
    engine::Settings::flush();
    BKUserData::destroyInstance();
    fuzz::tidy();
    return 0;
}
