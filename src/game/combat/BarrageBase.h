#pragma once

#include "engine/scene/Node.h"
#include "game/combat/BulletBase.h"

#include <vector>

class WeaponBase;

/// The base of every firing pattern. It is not in the scene: its weapon calls `update` while firing, the barrage
/// calls the weapon's `fireBarrage(this)` to shoot, and the weapon calls `fireBarrage` back once for each muzzle.
class BarrageBase : public engine::Node {
public:
    /// The weapon keeps the barrage alive, not the other way round.
    virtual void blindWeapon(WeaponBase* weapon) { m_weapon = weapon; }
    virtual void startBarrage() { m_running = true; }
    virtual void restartBarrage();
    virtual void stopBarrage() { m_running = false; }
    /// Multiplies the wait between bursts.
    virtual void changeFireRhythm(float factor) { m_burstWait *= factor; }
    virtual void fireBarrage(float /*direction*/, engine::Vec2 /*muzzle*/) {}
    virtual void setBarrageHit(int /*hit*/) {}

    void update(float /*dt*/) override {}
    /// A barrage has no position of its own.
    void setPosition(float /*x*/, float /*y*/) override {}

    /// These change the prototypes, and so the bullets fired from now on.
    void setOwnerId(int ownerId);
    void setHitFlag(bool counts);

    /// The middle prototype, or null.
    BulletBase* getBulletInstance() const;

    float getBurstWait() const { return m_burstWait; }

protected:
    bool m_fan = false;
    float m_firstShotDelay = 0;
    bool m_fireForever = false;
    int m_burstsPerCycle = 0;
    float m_burstWait = 0;
    bool m_aim = false;
    float m_turnSpeed = 0;
    float m_swingAngle = 0;
    float m_swingSpeed = 0;
    int m_shotsPerBurst = 0;
    float m_shotInterval = 0;
    int m_state = 0; ///< The subclass's firing state; 0 starts a cycle.
    int m_ownerId = 0;
    bool m_running = false;
    float m_clock = 0; ///< Seconds in the current state.
    int m_shotsLeft = 0;
    int m_burstsLeft = 0;
    bool m_turnPending = false;
    WeaponBase* m_weapon = nullptr;
    std::vector<engine::RefPtr<BulletBase>> m_prototypes;
};
