#pragma once

#include "engine/core/Geometry.h"

#include <span>

enum class MapId { Shanghai, Ocean, Tibet, NewDelhi, Egypt, SouthPole };

struct ScrollingLayer {
    float speed;
    int tag;
};

/// The bank of cloud that drifts over a campaign stage between two stage times.
struct CloudScript {
    bool on;
    float start;
    float end;
    float speed;
    float rampTime;
    float acceleration;
    int startOpacity;
    int fullOpacity;
    int z;
    engine::Color tint;
};

/// The setting of one campaign stage and its boss-mode twin, or of the endless mode.
struct StageRow {
    static constexpr int kWater = 1;   ///< Has the splash layer.
    static constexpr int kShadows = 2; ///< Shows the enemies' shadows.

    bool has(int feature) const { return (features & feature) != 0; }
    /// Lowest first. The ocean has none: its stage layer draws the sea.
    std::span<const ScrollingLayer> layers() const;

    MapId map;
    int features;
    CloudScript cloud;
};

/// A scene's row: 0 to 17 for the campaign and boss mode, 18 for the endless mode.
int mapRowOf(int sceneId);
/// A row past the table is map 0 and nothing else.
const StageRow& stageRow(int row);
/// Null in boss mode, which has no track.
const char* stageMusic(int sceneId);

/// The endless mode's distance for each second of flight.
inline constexpr int kEndlessDistancePerSecond = 56;
