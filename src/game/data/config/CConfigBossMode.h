#pragma once

#include "game/data/config/ConfigTypes.h"

#include <string>

/// The reward of a boss-mode fight.
struct ConfigBossModeDesc {
    int id = 0; ///< The boss-mode gate, 0 to 17.
    std::string bossName;
    int passCount = 0; ///< 0 for the first time that the grade is reached, 1 for every later time.
    int grade = 0;     ///< 0 to 2, the fastest.
    int useTime = 0;   ///< The grade's time limit in seconds.
    int coin = 0;
    int bomb = 0;
    int relive = 0;
    int debris = 0;
    int shield = 0;
    std::string desc;
};

/// "config/config_bossmode.json". Records live as long as the reader.
class CConfigBossMode {
public:
    /// False, after a log line, when the file or its table is refused.
    bool loadData();

    /// Null when there is no such record.
    const ConfigBossModeDesc* getConfigBossModeDescByGrade(int id, int passCount, int grade) const;

private:
    ConfigLists<ConfigBossModeDesc> m_descriptions;
};
