#pragma once

#include "game/player/power/PersistentBarrage.h"

/// The band of light ahead of the gun, which it follows.
class BarrageLight : public PersistentBarrage {
public:
    /// Null without a record for the grade, or when the band cannot be made.
    static BarrageLight* create(int grade);
    bool init(int grade);
};
