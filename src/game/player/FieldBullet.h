#pragma once

#include "game/combat/BulletBase.h"

/// A player bullet that hits nothing in the collision passes, and does all its work in its own update.
class FieldBullet : public BulletBase {
public:
    bool CollisionDetect(const engine::Vec2* /*segment*/, engine::Vec2& /*out*/) override { return false; }
    bool CollisionDetect(const engine::Vec2& /*centre*/, float /*radius*/, engine::Vec2& /*out*/) override
    {
        return false;
    }
};
