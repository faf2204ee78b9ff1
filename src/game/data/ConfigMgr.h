#pragma once

#include "game/data/EnemyResInfo.h"

#include <array>

/// How the scrolling layers of one map are laid out. Picture n of layer k of map m is "map/m/lk/n.jpeg".
struct GateMapConfig {
    struct Action {
        int loop = 0;   ///< Not 0: the action starts again when its pictures have passed. Only a layer's last may.
        int repeat = 0; ///< How many times the pictures are laid out.
        int pictureCount = 0;
        std::array<int, 16> pictures{};
    };

    struct Layer {
        int number = 0;
        int actionCount = 0;
        std::array<Action, 4> actions{};
    };

    int map = 0;
    int layerCount = 0;
    std::array<Layer, 4> layers{};
};

/// The tables of maps and enemy pictures that are built into the game.
class ConfigMgr {
public:
    static constexpr int kMapCount = 6;
    static constexpr int kEnemyCount = 37;

    /// Leaves `out` untouched for an unknown map.
    static void getGateMapConfig(int map, GateMapConfig* out);

    /// The number of pictures that the map's actions list. An unknown map is logged and gives 0.
    static int getMapResCountByGate(int map);

    /// An unknown id is logged and gives null.
    static const EnemyResInfo* getEnemyResInfo(int enemyId);
};
