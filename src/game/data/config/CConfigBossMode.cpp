/*
 * Reads the boss-mode rewards from JSON into lists by id, and finds one by pass count and grade.
 * `loadData` must run first, as lookups read only what it stored.
 */
#include "game/data/config/CConfigBossMode.h"

#include "game/data/config/ConfigFile.h"

namespace {

// Joins two levels of the file: `id` and `bossName` come from the outer entry and are repeated in
// each of its rows' records.
ConfigBossModeDesc parseConfigBossModeDesc(const ConfigElement& entry, const ConfigElement& row)
{
    return {
        .id = entry.integer("id"),
        .bossName = entry.text("bossName"),
        .passCount = row.integer("passCount"),
        .grade = row.integer("grade"),
        .useTime = row.integer("useTime"),
        .coin = row.integer("coin"),
        .bomb = row.integer("bomb"),
        .relive = row.integer("relive"),
        .debris = row.integer("debris"),
        .shield = row.integer("shield"),
        .desc = row.text("desc"),
    };
}

} // namespace

bool CConfigBossMode::loadData()
{
    const ConfigFile file("CConfigBossMode", "config/config_bossmode.json");
    return file.readLists({"bossModeDesc", "ConfigBossModeDesc", "ConfigBossModeDesc"}, m_descriptions,
                          parseConfigBossModeDesc);
}

const ConfigBossModeDesc* CConfigBossMode::getConfigBossModeDescByGrade(int id, int passCount, int grade) const
{
    // The first match wins. The returned pointer refers into the stored list, so it must not be
    // kept across another load.
    for (const ConfigBossModeDesc& description : configList(m_descriptions, id)) {
        if (description.passCount == passCount && description.grade == grade)
            return &description;
    }
    return nullptr;
}
