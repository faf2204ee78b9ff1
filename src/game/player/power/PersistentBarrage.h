#pragma once

#include "game/combat/BarrageBase.h"

/// A power barrage that holds its live bullets, not prototypes, and puts the same ones back into play at every start.
class PersistentBarrage : public BarrageBase {
public:
    /// Places each bullet at its offset from (x, y).
    void setPosition(float x, float y) override;
    void startBarrage() override;
    /// The registry removes the bullets in its next pass.
    void stopBarrage() override;

protected:
    /// A null bullet logs `failure` and gives false.
    bool keepBullet(BulletBase* bullet, engine::Vec2 offset, const char* failure);

private:
    std::vector<engine::Vec2> m_offsets;
};
