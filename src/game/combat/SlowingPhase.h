#pragma once

/// A stretch over which something changes speed uniformly, from a start speed to the speed it had before.
class SlowingPhase {
public:
    /// Arms the phase and returns its acceleration. One of no length is skipped: it stays inactive.
    float arm(float distance, float startSpeed, float finalSpeed);

    /// The same phase, not yet begun.
    SlowingPhase rewound() const;

    /// Counts down; true when that ends the phase.
    bool advance(float dt);

    bool isActive() const { return m_active; }
    bool isStarting() const;
    float finalSpeed() const { return m_finalSpeed; }

private:
    bool m_active = false;
    float m_duration = 0;
    float m_timeLeft = 0;
    float m_finalSpeed = 0;
};
