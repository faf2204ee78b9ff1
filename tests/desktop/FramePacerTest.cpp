/*
 * Feeds a pacer made-up clock readings and checks how many fixed steps it says are due at each. No
 * real time passes: every test builds its own pacer, with a step of a sixtieth of a second and a
 * start time, and then hands it ever later times.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using desktop::FramePacer;
using namespace std::chrono_literals;

constexpr FramePacer::Clock::duration kSecond = 1s;
constexpr FramePacer::Clock::time_point kStart;

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplay)
{
    for (const int refreshRate : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer(kSecond / 60, kStart);
        int steps = 0;
        for (int frame = 1; frame <= 10 * refreshRate; ++frame)
            steps += pacer.takeDueSteps(kStart + kSecond * frame / refreshRate);
        EXPECT_NEAR(steps, 600, 1) << refreshRate;
    }
}

TEST(FramePacer, JitterOnASixtyHertzDisplayNeverDoublesAStep)
{
    FramePacer pacer(kSecond / 60, kStart);
    // The offsets run 0, 5, 10 ms, so calls come about 21.7, 21.7 and 6.7 ms apart, and each must
    // still yield exactly one step.
    for (int frame = 0; frame < 600; ++frame)
        ASSERT_EQ(pacer.takeDueSteps(kStart + kSecond * frame / 60 + 5ms * (frame % 3)), 1);
}

TEST(FramePacer, CatchesUpOnlySoFarAndNeverDeliversAPause)
{
    FramePacer pacer(kSecond / 60, kStart);
    EXPECT_EQ(pacer.takeDueSteps(kStart + 5s), FramePacer::kMostStepsAtOnce);
    // The rest of the five seconds must be forgotten, not paid out on later calls.
    EXPECT_LE(pacer.takeDueSteps(kStart + 5s + 17ms), 1);
    pacer.restart(kStart + 60s);
    EXPECT_EQ(pacer.takeDueSteps(kStart + 60s), 1);
}

} // namespace
