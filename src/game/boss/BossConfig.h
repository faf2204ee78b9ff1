#pragma once

#include "engine/core/Geometry.h"
#include "game/boss/BossStage.h"

/// The script values of one form of one kind of boss.
struct BossConfig {
    int explosionLimit;     ///< The small explosions of its death.
    engine::Vec2 stopPoint; ///< A standing crab sets off at or below this height...
    engine::Vec2 turnPoint; ///< ...and halts at or above this one.
};

/// By `BossKind`, then by form.
inline constexpr BossConfig boss_config[][2] = {
    {{40, {300, 650}, {300, 700}}, {50, {300, 600}, {300, 900}}},
    {{50, {300, 500}, {300, 1000}}, {50, {-1, -1}, {-1, -1}}},
    {{50, {-1, -1}, {-1, -1}}, {50, {300, 500}, {300, 1000}}},
};

constexpr const BossConfig& bossConfig(BossKind kind, int form)
{
    return boss_config[static_cast<int>(kind)][form];
}
