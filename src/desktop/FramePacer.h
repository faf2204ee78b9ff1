#pragma once

#include <algorithm>
#include <chrono>

namespace desktop {

/// Says when game steps are due, so that there are the same number each second on any display.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Time that is owed beyond this many steps is dropped: the game slows down rather than leaps.
    static constexpr int kMostStepsAtOnce = 4;

    FramePacer(Clock::duration interval, Clock::time_point now)
        : m_interval(interval)
        , m_nextStep(now)
    {
    }

    /// Forgets the time that has passed, as after a pause.
    void restart(Clock::time_point now) { m_nextStep = now; }
    Clock::time_point nextStep() const { return m_nextStep; }

    /// The number of steps to run now, which then count as done.
    int takeDueSteps(Clock::time_point now)
    {
        if (now < m_nextStep)
            return 0;
        // Waiting for the display makes frames a little late. Those count as one step until the lag has built up,
        // or a frame near the boundary would flicker between none and two.
        const auto due = std::max<Clock::rep>((now - m_nextStep + m_interval / 2) / m_interval, 1);
        m_nextStep += due * m_interval;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsAtOnce));
    }

private:
    Clock::duration m_interval;
    Clock::time_point m_nextStep;
};

} // namespace desktop
