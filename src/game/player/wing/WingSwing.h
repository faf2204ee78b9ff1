#pragma once

#include "engine/scene/Node.h"
#include "game/player/wing/SwingAction.h"

/// The swing for a plane, which moves its body and guns through the two-number form of its position.
class WingSwing : public SwingAction {
public:
    static WingSwing* create(int direction, float offset, float range, float duration)
    {
        auto* action = engine::make<WingSwing>();
        action->initWithDuration(direction, offset, range, duration);
        return action;
    }

    WingSwing* clone() const override { return cloneAs<WingSwing>(); }

private:
    void place(engine::Vec2 position) override { m_target->setPosition(position.x, position.y); }
};
