#pragma once

#include "game/combat/BulletBase.h"

struct ConfigPowerLaser;

/// A beam that rises to the nearest target on its line and hurts it in every frame. What shows of it is a lightning
/// bolt, redrawn ten times a second.
class BulletLaser : public BulletBase {
public:
    /// Null when its picture is missing.
    static BulletLaser* create(const ConfigPowerLaser& row);
    bool init(const ConfigPowerLaser& row);

    BulletBase* copy(BulletBase* into) override;
    void startAction() override {}
    void update(float dt) override;

    using BulletBase::CollisionDetect;
    /// `out` is the point of the beam that is as far from the muzzle as the centre is.
    bool CollisionDetect(const engine::Vec2& centre, float radius, engine::Vec2& out) override;

    void setLaserLength(float length);

private:
    void addBeam(engine::SpriteFrame* frame);
    /// The height at which the beam ends.
    float findEnd() const;
    void playBolt(float end);

    engine::Sprite* m_beam = nullptr;
    float m_boltTimer = 0; ///< Carries over from one shot to the next.
};
