#pragma once

#include "game/player/power/BulletMissile.h"

/// A missile whose flame is part of its picture, and which ignites with a blast of exhaust.
class BulletSuperMissile : public BulletMissile {
public:
    /// Null when one of its pictures is missing.
    static BulletSuperMissile* create(const ConfigPowerMissile& row);

    BulletBase* copy(BulletBase* into) override;

private:
    bool initAnimation(const ConfigPowerMissile& row) override;
    void whileThrown() override {}
    void afterThrow() override;
};
