#pragma once

#include "game/combat/BulletBase.h"

struct ConfigPowerRocket;

/// A rocket that explodes on the first thing it hits.
class BulletRocket : public BulletBase {
public:
    /// Null when one of its pictures is missing.
    static BulletRocket* create(const ConfigPowerRocket& row);
    bool init(const ConfigPowerRocket& row);

    BulletBase* copy(BulletBase* into) override;
    void update(float dt) override;

    bool CollisionDetect(const engine::Vec2* segment, engine::Vec2& out) override;
    bool CollisionDetect(const engine::Vec2& centre, float radius, engine::Vec2& out) override;

private:
    void ignite();

    bool m_launched = false;
};
