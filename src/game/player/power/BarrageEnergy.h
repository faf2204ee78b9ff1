#pragma once

#include "game/player/power/PersistentBarrage.h"

/// Up to 12 slowing fields, which stay where they are placed.
class BarrageEnergy : public PersistentBarrage {
public:
    /// Null for a grade without rows, or when a field cannot be made.
    static BarrageEnergy* create(int grade);
    bool init(int grade);
};
