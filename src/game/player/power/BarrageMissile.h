#pragma once

#include "game/player/power/VolleyBarrage.h"

#include <span>

class BulletMissile;
struct ConfigPowerMissile;

/// Throws out one missile for each row of its grade: mirrored pairs, and an odd one straight down.
class BarrageMissile : public VolleyBarrage {
public:
    /// Null for a grade without rows, or when a missile cannot be made.
    static BarrageMissile* create(int grade);
    bool init(int grade);

protected:
    /// Gives null, after a log line, on failure.
    using MissileFactory = BulletMissile* (*)(const ConfigPowerMissile&);

    bool loadMissiles(std::span<const ConfigPowerMissile> rows, MissileFactory createMissile, const char* failure);

private:
    void fireVolley(engine::Vec2 gun) override;
};
