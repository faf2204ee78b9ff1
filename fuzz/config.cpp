// A configuration table, through the owner of the five tables and the user data that is built from them.
#include "fuzz/FuzzHost.h"
#include "game/data/config/GameConfig.h"
#include "game/data/user/BKUserData.h"

#include <iterator>

namespace {

constexpr const char* kTables[] = {"config/config_player.json", "config/config_maingun.json",
                                   "config/config_power.json", "config/config_bossmode.json",
                                   "config/config_gate.json"};

} // namespace

// The first byte chooses the table; the rest takes its place.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::host();
    fuzz::writeResource(kTables[data[0] % std::size(kTables)], fuzz::text({data + 1, size - 1}));
    BKUserData::destroyInstance();
    GameConfig::destroyInstance();
    GameConfig::shareGameConfig()->LoadData();
    BKUserData::shareBKUserData();
    BKUserData::destroyInstance();
    GameConfig::destroyInstance();
    fuzz::tidy();
    return 0;
}
