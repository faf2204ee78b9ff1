#pragma once

#include "game/player/FieldBullet.h"

struct ConfigPowerEnergy;

/// A round field in which enemy bullets move in slow motion. Its own speed scale is the one that it gives them, and
/// its extent is its radius.
class BulletEnergy : public FieldBullet {
public:
    /// Null when one of its pictures is missing.
    static BulletEnergy* create(const ConfigPowerEnergy& config);
    bool init(const ConfigPowerEnergy& config);

    BulletBase* copy(BulletBase* into) override;
    void update(float dt) override;

private:
    void slow(BulletBase& bullet) const;
    bool isSlowedAlike(const BulletBase& bullet) const;
};
