#pragma once

#include "engine/core/Geometry.h"
#include "game/boss/BossStage.h"

#include <cstdint>

/// The script values of one form of one kind of boss.
struct BossConfig {
    std::int32_t id;
    std::int16_t valueA;    ///< Kept with the row; no script reads it.
    std::int16_t valueB;    ///< Kept with the row; no script reads it.
    int explosionLimit;     ///< The small explosions of its death.
    engine::Vec2 stopPoint; ///< A standing crab sets off at or below this height...
    engine::Vec2 turnPoint; ///< ...and halts at or above this one.
};

/// A crab's forms take rows 0 and 1, a U-boat's rows 2 and 3, a hawk's rows 5 and 6; the others are spare.
inline constexpr BossConfig boss_config[13] = {
    {0, 900, 15, 40, {300, 650}, {300, 700}},
    {1, -1, -1, 50, {300, 600}, {300, 900}},
    {2, 900, -1, 50, {300, 500}, {300, 1000}},
    {3, -1, -1, 50, {-1, -1}, {-1, -1}},
    {4, -1, -1, 50, {300, 500}, {300, 1000}},
    {5, 900, -1, 50, {-1, -1}, {-1, -1}},
    {6, -1, -1, 50, {300, 500}, {300, 1000}},
    {},
    {},
    {},
    {},
    {},
    {},
};

constexpr const BossConfig& bossConfig(BossKind kind, int form)
{
    constexpr int kFirstRow[] = {0, 2, 5}; // By `BossKind`.
    return boss_config[kFirstRow[static_cast<int>(kind)] + form];
}
