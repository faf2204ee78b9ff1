#pragma once

#include "game/player/power/PersistentBarrage.h"

/// Up to three beams, which follow the gun.
class BarrageLaser : public PersistentBarrage {
public:
    /// Null when a beam cannot be made; a grade without rows has no beams.
    static BarrageLaser* create(int grade);
    bool init(int grade);
};
