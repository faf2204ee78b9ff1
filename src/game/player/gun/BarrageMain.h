#pragma once

#include "game/combat/BarrageBase.h"
#include "game/player/Sway.h"

/// The main gun's pattern: a row of parallel bullets from every muzzle, in bursts without end. The outer bullets
/// may sway in and out.
class BarrageMain : public BarrageBase {
public:
    /// `barrageIndex` is a position in the barrage table. Null without that record or with an empty bullet group.
    static BarrageMain* create(int barrageIndex) { return engine::create<BarrageMain>(barrageIndex); }
    bool init(int barrageIndex);

    void initSwing(int direction, float start, float amplitude, float period);

    void blindWeapon(WeaponBase* weapon) override;
    /// Shares `total` among the bullets of the row; the middle one takes the remainder.
    void setBarrageHit(int total) override;
    void fireBarrage(float direction, engine::Vec2 muzzle) override;
    void update(float dt) override;

private:
    enum State { Starting, Firing, Pausing };

    bool initBulletList(int groupId);
    void enter(State state);
    void shoot();
    void swingUpdate(float dt);
    void setOffset(float value);

    std::vector<engine::Vec2> m_offsets; ///< From the muzzle, one for each prototype.
    float m_bulletSpeed = 0;
    bool m_sways = false;
    Sway m_sway;
};
