#pragma once

#include "game/combat/WeaponBase.h"

/// The charged shot: an unseen gun that fires one of the seven power barrages for a fixed time and then stops itself.
class PowerGun : public WeaponBase {
public:
    /// `kind` is a `PowerKind`. Null without a record for that kind and grade. A gun whose barrage cannot be made
    /// exists, but never fires.
    static PowerGun* create(int kind, int grade);

    ~PowerGun() override;
    bool init(int kind, int grade);

    /// Starts a shot, or starts the running one over.
    void startFire() override;
    /// Also frees the enemies and bullets that the shot held.
    void stopFire() override;
    bool allowFire() const { return !m_firing; }
    /// Called when a shot has run its time, but not for `stopFire`. It may remove the gun.
    void setFinishCallFunc(std::function<void()> finished) { m_finished = std::move(finished); }

    using WeaponBase::setPosition;
    /// Lasers and the light barrier move with the gun.
    void setPosition(float x, float y) override;
    void update(float dt) override;

private:
    void initBarrage();
    void throwBlackHole();
    void postBlackHole();
    void placeBarrage(engine::Vec2 place);
    bool barrageFollows() const;

    int m_kind = -1;
    float m_elapsed = 0;
    float m_continueTime = 0;
    std::function<void()> m_finished;
};
