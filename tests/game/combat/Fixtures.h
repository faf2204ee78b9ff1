/*
 * Gives the combat tests a bullet, a barrage and a weapon with protected members opened up.
 * TestBarrage ignores time: its update asks the weapon to fire, and the weapon calls back with a
 * direction and a position for each muzzle.
 */
#pragma once

#include "game/combat/WeaponBase.h"
#include "support/EffectsTest.h"

/// Its collision segment is 20 px long and points up.
class TestBullet : public BulletBase {
public:
    // The default position is the middle of the 640 by 960 window.
    explicit TestBullet(engine::Vec2 position = {320, 480})
    {
        m_textureName = "effect/hole/0.jpeg";
        setCollisionSegment({0, -10}, {0, 10});
        setPosition(position);
    }

    using BulletBase::m_persistent;
    using BulletBase::m_spin;
    using BulletBase::m_textureName;
};

/// Shoots at every update, and notes the shots.
class TestBarrage : public BarrageBase {
public:
    struct Shot {
        float direction;
        engine::Vec2 muzzle;
    };

    // Needs a weapon, so the barrage has to be handed to one through setBarrage before the first
    // update.
    void update(float /*dt*/) override { m_weapon->fireBarrage(this); }
    void fireBarrage(float direction, engine::Vec2 muzzle) override { shots.push_back({direction, muzzle}); }

    using BarrageBase::m_burstWait;
    using BarrageBase::m_prototypes;
    std::vector<Shot> shots;
};

class TestWeapon : public WeaponBase {
public:
    using WeaponBase::m_collisionRadius;
    using WeaponBase::m_life;
    using WeaponBase::setMuzzles;
    using WeaponBase::setOutline;
};
