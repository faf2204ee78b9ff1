#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// Drifts a node about in a square, for ever. It moves by the frame, not by the clock, and through the (x, y) forms of
/// the position, which are the ones an enemy answers.
class FloatAction : public engine::Action {
public:
    /// `range` is half the square's side; `speed` is in pixels for sixty frames.
    static FloatAction* create(engine::Vec2 centre, float range, float speed)
    {
        return engine::make<FloatAction>(centre, range, speed);
    }
    FloatAction(engine::Vec2 centre, float range, float speed);

    void update(float progress) override;
    bool isDone() const override { return false; }
    FloatAction* clone() const override { return create(m_centre, m_range, m_speed); }

private:
    float stride() const;

    engine::Vec2 m_centre;
    float m_range;
    float m_speed;
    engine::Vec2 m_velocity;
};
