#pragma once

/// A steady back-and-forth between -range and +range, which covers `range` in each period. It may pass a bound for
/// one step, and is then put back on it and turned round.
class Sway {
public:
    Sway() = default;
    /// An `offset` away from the middle starts part of the way through a period.
    Sway(bool rising, float offset, float range, float period);

    /// Lets `dt` seconds pass, and gives the share of the period that is over, 0 to 1.
    float tick(float dt);
    /// Moves to where that share of the period puts it, and gives the distance moved: 0 for a turn at a bound.
    float advanceTo(float share);
    /// Begins the next period once this one is over.
    void wrap();

    bool isRising() const { return m_rising; }
    float offset() const { return m_offset; }
    float range() const { return m_range; }

private:
    bool m_rising = false;
    float m_offset = 0;
    float m_range = 0;
    float m_period = 0;
    float m_phase = 0;   ///< Seconds into the period.
    float m_applied = 0; ///< The distance already moved in the period.
};
