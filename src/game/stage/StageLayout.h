#pragma once

#include "engine/core/Geometry.h"
#include "game/data/DesignSize.h"

/// The middle of the design space, where the camera rests.
inline constexpr engine::Vec2 kStageCentre{kDesignWidth / 2, kDesignHeight / 2};
inline constexpr const char* kStageFont = "RootSquare.ttf";
inline constexpr engine::Color4 kDarkSea{10, 10, 10, 255};
inline constexpr float kStageMusicVolume = 0.5f;

/// Radii of the scene shake.
inline constexpr int kLightShake = 10;
inline constexpr int kHeavyShake = 30;

/// Z-orders of the game manager's children.
namespace StageZ {
enum : int {
    FirstMapLayer = -10,
    Sound = 0,
    Water = 2,
    Shadows = 3,
    Ground = 4,
    Air = 9,
    Bullets = 10,
    Pickups = 11,
    Player = 12,
    BigSkillEffect = 13,
    BigSkill = 14,
    Explosions = 15,
    RedAlert = 16,
    BossResult = 5000,
    ContinueDialog = 29000,
    BossWarning = 30000,
    EndlessResult = 100000,
    SettlementCloud = 700001,
    Settlement = 900001,
    Overlay = 900002,
    Guide = 6546512,
};
} // namespace StageZ

/// Z-orders in the engine scene. All but the stage layer are out of the camera's reach.
namespace StageSceneZ {
enum : int {
    StageLayer = 0,
    /// Beside the stage layer and added after it, so drawn over the whole battle and under the HUD, as a child of
    /// the game manager would be.
    BossFailure = StageLayer,
    LoadingCloud = 1,
    Hud = 2,
    Dialogue = 10,
};
} // namespace StageSceneZ

/// Tags of the nodes that are looked up again. Those under a cloud serve as their z-orders too.
namespace StageTag {
enum : int {
    // In the engine scene.
    LoadingCloud = 1,
    Dialogue = 1414,
    // Under the loading cloud.
    GateTitle = 101,
    OpeningStory = 102,
    SkipButton = 110,
    LoadingTip = 1314,
    // Under the settlement cloud.
    FirstEndingLine = 1314,
    // Under the game manager.
    Settlement = 505011,
    Overlay = 800000,
};
} // namespace StageTag
