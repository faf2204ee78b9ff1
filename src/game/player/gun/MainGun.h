#pragma once

#include "game/combat/WeaponBase.h"

/// The primary weapon of every plane on the player's side. It draws nothing itself, and may aim by itself.
class MainGun : public WeaponBase {
public:
    /// Null without the gun's record or its barrage's.
    static MainGun* create(int type, int grade);
    bool init(int type, int grade);

    /// Hands the gun's damage on to the barrage.
    void setBarrage(BarrageBase* barrage) override;
    void update(float dt) override;

    /// Turns at once to the living boss, else to the nearest enemy that can be hit; without either it stays.
    void aimEnemy();
    /// The middle bullet of the volley, or null.
    BulletBase* getBulletInstance() const;

private:
    int m_hit = 0; ///< The damage of one volley.
};
