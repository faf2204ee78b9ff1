#pragma once

#include "playtest/pilot/Tactics.h"
#include "playtest/session/Session.h"

#include <random>
#include <set>

namespace playtest {

enum class Outcome { Cleared, Lost, Timeout };

const char* nameOf(Outcome outcome);

/// Plays a stage with one finger, at a person's speed and reaction time: it dodges, aims, collects, and lets go of
/// the plane to press the buttons. It also taps through the story and the tutorial.
class Autopilot {
public:
    /// An idle pilot leaves the plane and the buttons alone.
    Autopilot(Session& session, unsigned seed, bool idle = false);

    /// Until a result shows, or for `seconds` at most. The end of an endless run counts as lost.
    Outcome fly(double seconds);

private:
    /// False when nothing but the fight is on screen.
    bool answerPrompt(const std::set<std::string_view>& onScreen);
    void fight();
    void useWeapons(const View& view, const Course& course);
    bool pressButton(std::string_view picture);
    void steerTo(engine::Vec2 goal);
    void letGo();

    Session& m_session;
    std::minstd_rand m_tremor;
    bool m_idle;
    Eyes m_eyes;

    bool m_holding = false;
    engine::Vec2 m_grip;     ///< from the plane to the finger
    engine::Vec2 m_intended; ///< where the finger has put the plane
    int m_nextRescueFrame = 0;
};

} // namespace playtest
