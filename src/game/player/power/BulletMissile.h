#pragma once

#include "game/combat/BulletBase.h"

struct ConfigPowerMissile;

/// A missile that is thrown out of the gun and braked to a stop, then ignites and, after its delay, climbs straight up.
class BulletMissile : public BulletBase {
public:
    /// Null when one of its pictures is missing.
    static BulletMissile* create(const ConfigPowerMissile& row);
    bool init(const ConfigPowerMissile& row);

    /// The throw, which lasts until `acc` has cancelled `speed`.
    void setMoveParam(float speed, int angle, float acc, int accAngle);
    void setDelayTime(float delay) { m_delay = delay; }

    BulletBase* copy(BulletBase* into) override;
    /// The speed scale plays no part.
    void update(float dt) override;

    /// A hit explodes; the caller spends the missile.
    bool CollisionDetect(const engine::Vec2* segment, engine::Vec2& out) override;
    bool CollisionDetect(const engine::Vec2& centre, float radius, engine::Vec2& out) override;

protected:
    enum class Phase { Waiting, Thrown, Ignited };

    /// Sets the texture name, the picture and the action.
    virtual bool initAnimation(const ConfigPowerMissile& row);
    /// Called in every frame of the throw, and in every frame after it.
    virtual void whileThrown();
    virtual void afterThrow();

    /// Turns the braking into the climb.
    void ignite();
    void playIgnitionHalo() const;
    static void maybePlayIgnitionSound();

    Phase m_phase = Phase::Waiting;

private:
    void addFlame();
    void burn(engine::Action* flame);

    float m_delay = 0;
    float m_launchDuration = 0;
    float m_launchTimer = 0;
    engine::Sprite* m_flame = nullptr;
    engine::RefPtr<engine::Action> m_launchFlame;
    engine::RefPtr<engine::Action> m_flightFlame;
};
