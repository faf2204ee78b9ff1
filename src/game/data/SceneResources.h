/*
 * Lists the enemy sheets and the boss pictures that each scene needs before play. `ResourceMgr`
 * indexes the table by scene id, 0 to 36. Only the 18 campaign rows are written out; the remaining
 * ones are value-initialized, with no enemies and `BossSet::None`.
 */
#pragma once

#include "game/data/SceneId.h"

#include <array>
#include <vector>

/// What a scene loads before it starts, beside its map.
struct SceneResources {
    // A new value also needs a case in `bossPictures`, or its scenes load no boss pictures.
    enum class BossSet { None, Crab, Uboat, Hawk };

    // Each entry is one request for a sheet, so a repeated id would be asked for and counted
    // twice.
    std::vector<int> enemyIds;
    BossSet bossSet = BossSet::None;
};

/// By scene id; the boss-mode rows are empty. The content builder holds each stage's enemies against it.
inline const std::array<SceneResources, SceneId::kCount> g_resConfigs{{
    {{0, 1, 2, 3, 4, 5, 7, 8, 9}, SceneResources::BossSet::Crab},
    {{2, 10, 11, 12, 13, 14, 15, 16}, SceneResources::BossSet::Uboat},
    {{0, 2, 11, 17, 18, 20, 21, 34}},
    {{8, 11, 22, 23, 24, 25, 26}},
    {{2, 18, 19, 28, 29, 30, 33, 34}},
    {{7, 8, 10, 13, 14, 15, 16, 19, 20, 24, 26, 28, 29, 31, 34}, SceneResources::BossSet::Hawk},
    {{0, 2, 3, 7, 8, 9, 11, 19, 21, 23, 24, 31, 34}},
    {{4, 5, 7, 16, 19, 35}, SceneResources::BossSet::Crab},
    {{7, 10, 13, 14, 15, 16, 19}, SceneResources::BossSet::Uboat},
    {{0, 1, 3, 7, 17, 19, 20, 22, 24, 26, 32, 33, 34}},
    {{3, 6, 17, 19, 23, 26, 28, 30, 35, 36}},
    {{2, 3, 8, 9, 17, 18, 19, 20, 21, 24, 26, 31, 34, 35}, SceneResources::BossSet::Hawk},
    {{8, 9, 12, 23, 34}},
    {{7, 8, 10, 13, 14, 15, 16, 19, 20, 24, 26, 28, 29, 31, 34, 36}},
    {{2, 18, 19, 28, 29, 30, 33, 34}},
    {{3, 8, 11, 22, 23, 24, 26}},
    {{4, 5, 7, 16, 19, 35, 36}},
    {{0, 1, 2, 3, 8, 9, 16, 10, 17, 34, 36}},
}};

// Read instead of the endless mode's table row, which is empty. Its 24 ids are the whole total of
// that load.
inline const std::vector<int> kEndlessEnemyIds{0,  1, 2, 3,  11, 12, 17, 19, 22, 23, 28, 29,
                                               32, 8, 9, 18, 20, 21, 24, 26, 30, 31, 33, 34};
