#pragma once

#include "game/player/power/BarrageMissile.h"

/// The missile barrage with super missiles.
class BarrageSuperMissile : public BarrageMissile {
public:
    /// Null for a grade without rows, or when a missile cannot be made.
    static BarrageSuperMissile* create(int grade);
    bool init(int grade);
};
