/*
 * Builds the map layouts at compile time and looks up rows of them and of the enemy picture table.
 * The two helpers turn nested brace lists into fixed arrays with counts, and unused slots keep
 * their zeros. Each lookup checks its index before it touches a table.
 */
#include "game/data/ConfigMgr.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

using Action = GateMapConfig::Action;
using Layer = GateMapConfig::Layer;

constexpr int kOnce = 0;
constexpr int kLoop = 1;

constexpr Action action(int loop, int repeat, std::initializer_list<int> pictures)
{
    // Since `kMaps` is constexpr, a list of more than 16 pictures fails to compile instead of
    // writing past the array.
    Action result{loop, repeat, static_cast<int>(pictures.size())};
    std::ranges::copy(pictures, result.pictures.begin());
    return result;
}

constexpr GateMapConfig map(int number, std::initializer_list<std::initializer_list<Action>> layers)
{
    GateMapConfig result{number};
    for (const auto& actions : layers) {
        Layer& layer = result.layers[static_cast<std::size_t>(result.layerCount)];
        // Takes the count before the increment, so a layer's number equals its index: 0 for the
        // first.
        layer.number = result.layerCount++;
        layer.actionCount = static_cast<int>(actions.size());
        std::ranges::copy(actions, layer.actions.begin());
    }
    return result;
}

constexpr std::array<GateMapConfig, ConfigMgr::kMapCount> kMaps{
    map(0, {{action(kLoop, 2, {0, 1})}, {action(kLoop, 3, {0})}}),
    map(1, {}), // The ocean scene builds its own layers.
    map(2, {{action(kLoop, 1, {0, 1, 2, 3})}, {action(kLoop, 1, {0, 1, 2, 3})}}),
    map(3, {{action(kLoop, 3, {0})}}),
    map(4, {{action(kLoop, 3, {0})}}),
    map(5, {{action(kOnce, 1, {0, 1, 2}), action(kLoop, 2, {3, 4})}}),
};

// With 4-byte ints an action takes 76 bytes, a layer 8 + 4 * 76 = 312, and a map 8 + 4 * 312 =
// 1256.
static_assert(sizeof(GateMapConfig) == 1256 && kEnemyResInfo.size() == ConfigMgr::kEnemyCount);

bool isMap(int number)
{
    return number >= 0 && number < ConfigMgr::kMapCount;
}

} // namespace

void ConfigMgr::getGateMapConfig(int map, GateMapConfig* out)
{
    if (isMap(map))
        *out = kMaps[static_cast<std::size_t>(map)];
}

int ConfigMgr::getMapResCountByGate(int map)
{
    if (!isMap(map)) {
        engine::logError("ConfigMgr::getMapResCountByGate the gate is err!");
        return 0;
    }
    int count = 0;
    // Walks unused slots too, because their picture count is 0. Repeats are not counted: map 0
    // gives 2 + 1 = 3, map 1 gives 0.
    for (const Layer& layer : kMaps[static_cast<std::size_t>(map)].layers) {
        for (const Action& step : layer.actions)
            count += step.pictureCount;
    }
    return count;
}

const EnemyResInfo* ConfigMgr::getEnemyResInfo(int enemyId)
{
    if (enemyId < 0 || enemyId >= kEnemyCount) {
        engine::logError("ConfigMgr::getEnemyResInfo the enemy id is {}", enemyId);
        return nullptr;
    }
    return &kEnemyResInfo[static_cast<std::size_t>(enemyId)];
}
