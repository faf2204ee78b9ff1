#pragma once

#include "game/screen/ranking/RankingBoard.h"

/// The leaderboard of the endless mode, by distance.
class RankingListLife : public RankingBoard {
public:
    /// Null when the layout is missing.
    static RankingListLife* create() { return engine::create<RankingListLife>(); }
    bool init();
};
