#pragma once

#include "game/player/power/PersistentBarrage.h"

/// Up to 16 black holes, which stay where they are placed.
class BarrageHole : public PersistentBarrage {
public:
    /// Null when a hole cannot be made; a grade without rows has no holes.
    static BarrageHole* create(int grade);
    bool init(int grade);
};
