#pragma once

#include <array>

/// What a player can be asked to share.
enum E_SCORE_ITEM : int {
    E_SCORE_ITEM_P0,
    E_SCORE_ITEM_P1,
    E_SCORE_ITEM_P2,
    E_SCORE_ITEM_P3,
    E_SCORE_ITEM_P4,
    E_SCORE_ITEM_P5,
    E_SCORE_ITEM_P_BIG,
    E_SCORE_ITEM_MG1,
    E_SCORE_ITEM_MG2,
    E_SCORE_ITEM_XULI1,
    E_SCORE_ITEM_XULI2,
    E_SCORE_ITEM_WP1,
    E_SCORE_ITEM_WP2,
    E_SCORE_ITEM_WP3,
    E_SCORE_ITEM_NEW_RECORD,
};

/// The share points of each `E_SCORE_ITEM`; the rest of the table is 0.
inline constexpr std::array<int, 100> kShareScores{
    3400, 3600, 3800, 4000, 4200, 4400, 4600, 400, 600, 600, 800, 1000, 1000, 1000, 300,
};
