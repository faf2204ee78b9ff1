#pragma once

#include "playtest/pilot/Eyes.h"

namespace playtest {

/// How fast a person moves the mouse with control, in design pixels a second.
inline constexpr float kHandSpeed = 560;

struct Course {
    engine::Vec2 goal;
    /// About 1 for each hit that even this course is likely to take.
    float danger = 0;
};

/// The place within reach that best avoids threats, lines up with targets and nears pickups.
Course chooseCourse(const View& view, engine::Vec2 plane, bool sidewaysOnly);

} // namespace playtest
