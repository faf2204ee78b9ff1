#pragma once

#include "game/combat/BarrageBase.h"

/// A power barrage that fires copies of its prototypes once in every shot interval. Its clock carries over from one
/// shot of the gun to the next.
class VolleyBarrage : public BarrageBase {
public:
    void update(float dt) override;
    /// Fires one volley. Nothing happens without a gun.
    void addBulletToScene();

protected:
    virtual void fireVolley(engine::Vec2 gun) = 0;

    /// Puts a copy of `prototype` into play at `corner` plus 0 to `spread` - 1 on each axis.
    static BulletBase* launch(BulletBase& prototype, engine::Vec2 corner, int spread);
};
