/*
 * Holds the constant data from which a scene gets its map, features, cloud script, scrolling
 * layers and music. `mapRowOf` turns a scene id into a row number, `stageRow` reads that row, and
 * `StageRow::layers` follows the row's map into `kMaps`. That last table is indexed by the number
 * of a `MapId`, so its order must follow the enum.
 */
#include "game/stage/StageTable.h"

#include "game/data/SceneId.h"

#include <array>

namespace {

constexpr int kWater = StageRow::kWater;
constexpr int kShadows = StageRow::kShadows;

// A row's position is its number, so inserting one shifts all the stages after it. With too few
// rows the table would still compile, and the zeroed rest would read as Shanghai without features
// or cloud.
constexpr std::array<StageRow, SceneId::kStageCount + 1> kRows{{
    // The cloud script: on, start, end, speed, ramp, acceleration, opacity from and to, z-order, tint.
    {MapId::Shanghai, kShadows, {true, 43, 75, 120, 4, 500, 0, 255, 5, {200, 200, 200}}},
    {MapId::Ocean, kWater, {true, 0, 108000, 120, 4, 50, 0, 50, 5, {100, 100, 100}}},
    {MapId::Tibet, 0, {false, 60, 170, 120, 4, 500, 0, 255, 5, {255, 255, 255}}},
    {MapId::NewDelhi, kShadows, {true, 40, 157, 50, 4, 50, 0, 150, 5, {255, 255, 255}}},
    {MapId::Egypt, kShadows, {true, 60, 120, 150, 4, 150, 0, 200, 5, {50, 50, 50}}},
    {MapId::SouthPole, kWater, {true, 224, 108000, 120, 4, 50, 0, 200, 3, {50, 50, 100}}},
    {MapId::Tibet, 0, {true, 0, 108000, 50, 4, 50, 0, 255, 5, {100, 100, 100}}},
    {MapId::Egypt, kShadows, {false, 60, 5, 120, 4, 1200, 0, 150, 5, {255, 255, 255}}},
    {MapId::SouthPole, kWater, {false, 10, 20, 120, 4, 200, 0, 255, 5, {255, 255, 255}}},
    {MapId::Shanghai, kShadows, {true, 10, 600, 120, 4, 50, 0, 255, 5, {50, 50, 50}}},
    {MapId::Egypt, kShadows, {false, 1, 10, 120, 4, 500, 0, 255, 5, {255, 255, 255}}},
    {MapId::NewDelhi, kWater | kShadows, {true, 0, 360, 50, 4, 200, 0, 255, 5, {50, 10, 50}}},
    {MapId::Shanghai, kShadows, {true, 0, 108000, 50, 4, 50, 0, 200, 5, {50, 50, 50}}},
    {MapId::SouthPole, kWater, {false, 60, 5, 120, 4, 1200, 0, 150, 5, {255, 255, 255}}},
    {MapId::Egypt, kShadows, {true, 0, 108000, 120, 4, 1200, 0, 150, 5, {200, 200, 255}}},
    {MapId::NewDelhi, kShadows, {true, 0, 108000, 50, 4, 100, 0, 255, 5, {200, 200, 200}}},
    {MapId::Egypt, kWater | kShadows, {false, 60, 5, 120, 4, 1200, 0, 150, 5, {255, 255, 255}}},
    {MapId::Ocean, kWater, {true, 0, 150, 50, 4, 50, 0, 255, 5, {100, 100, 100}}},
    {MapId::Shanghai, kShadows, {true, 0, 108000, 120, 4, 500, 0, 255, 5, {50, 0, 100}}},
}};

// Where a map has two layers, the lower one is the slower, here 52 under 65, which makes the upper
// one seem nearer.
constexpr ScrollingLayer kShanghaiLayers[]{{52, 100080}, {65, 100081}};
constexpr ScrollingLayer kTibetLayers[]{{40, 10080}, {65, 10081}};
constexpr ScrollingLayer kNewDelhiLayers[]{{80, 10080}};
constexpr ScrollingLayer kEgyptLayers[]{{52, 100080}};
constexpr ScrollingLayer kSouthPoleLayers[]{{85, 100080}};

struct Map {
    // A view of one of the constant arrays above, which live as long as the program. The ocean's
    // is empty.
    std::span<const ScrollingLayer> layers;
    const char* music;
};

constexpr const char* kThemeMusic = "sounds/theme.ogg";

/// In the order of `MapId`.
constexpr Map kMaps[]{
    {kShanghaiLayers, "sounds/scene_shanghai.ogg"}, {{}, "sounds/scene_ocean.ogg"},
    {kTibetLayers, "sounds/scene_tibet.ogg"},       {kNewDelhiLayers, "sounds/scene_indian.ogg"},
    {kEgyptLayers, "sounds/scene_egypt.ogg"},       {kSouthPoleLayers, "sounds/scene_nanji.ogg"},
};

} // namespace

std::span<const ScrollingLayer> StageRow::layers() const
{
    return kMaps[static_cast<int>(map)].layers;
}

int mapRowOf(int sceneId)
{
    // Boss mode and the endless mode follow the campaign's ids. With 18 stages, id 18 becomes row
    // 0 and id 36 becomes row 18.
    return sceneId > SceneId::kLastStage ? sceneId - SceneId::kStageCount : sceneId;
}

const StageRow& stageRow(int row)
{
    // Static, so the returned reference stays valid after the call. Negative rows get it too.
    static constexpr StageRow kEmpty{};
    return row >= 0 && row < std::ssize(kRows) ? kRows[row] : kEmpty;
}

const char* stageMusic(int sceneId)
{
    // This test comes first because the last stage is also a campaign stage and would otherwise
    // get its map's own track.
    if (sceneId == SceneId::kLastStage || SceneId::isEndless(sceneId))
        return kThemeMusic;
    // A campaign id is its own row number, so it needs no `mapRowOf`.
    return SceneId::isCampaign(sceneId) ? kMaps[static_cast<int>(stageRow(sceneId).map)].music : nullptr;
}
