#pragma once

#include "game/boss/BossForm.h"

#include <functional>

/// A boss that moves in straight lines at a set speed, counted in frames, and reports each arrival.
class GlidingBoss : public BossForm {
public:
    /// Kept until the move it belongs to ends, and then run once. A later move's call-back replaces it.
    using Callback = std::function<void()>;

    /// In px/s, for the walks that start from now on.
    void SetWalkSpeed(int speed) { m_walkSpeed = speed; }
    /// Replaces a walk under way. One that has no way to go ends at the next frame.
    virtual void WalkTo(float x, float y, Callback arrived);
    bool IsWalking() const { return m_walking; }

    /// Its guns start transparent.
    bool Init(const RuleBoss& rules) override;

protected:
    using BossForm::BossForm;

    /// Puts the form where the walk has got to.
    virtual void followWalk(engine::Vec2 position) = 0;
    void runCallback();

    Callback m_callback;

private:
    void CaculateSpeed(float x, float y);
    void WalkUpdate();

    bool m_walking = false;
    int m_walkSpeed = 50;
    int m_stepsLeft = 0;
    engine::Vec2 m_velocity; ///< Pixels per frame.
    engine::Vec2 m_walkPosition;
};
