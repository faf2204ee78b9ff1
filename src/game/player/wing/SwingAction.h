#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "game/player/Sway.h"

/// Swings a node sideways for ever, by `range` in each `duration`, on top of its other moves.
class SwingAction : public engine::Action {
public:
    /// `direction` 1 starts toward +x, 0 toward -x.
    static SwingAction* create(int direction, float offset, float range, float duration);
    bool initWithDuration(int direction, float offset, float range, float duration);

    /// Does not rewind.
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;
    void update(float progress) override;
    bool isDone() const override { return false; }

    /// The copy starts from the present offset and direction.
    SwingAction* clone() const override { return cloneAs<SwingAction>(); }
    SwingAction* reverse() const override;

protected:
    template <typename Swing>
    Swing* cloneAs() const
    {
        return Swing::create(m_sway.isRising(), m_sway.offset(), m_sway.range(), m_duration);
    }

    virtual void place(engine::Vec2 position);

private:
    Sway m_sway;
};
