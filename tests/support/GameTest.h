#pragma once

#include "playtest/harness/Sight.h"
#include "playtest/session/Session.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

/// The whole game, launched on fresh saves, with the first-run dialog and the guides marked as seen and the
/// loading scene still showing. Only one such test can run in a process, which is how CTest runs them.
/// An error that the test has not taken with `takeErrors` fails it.
class GameTest : public testing::Test, public playtest::Session {
protected:
    explicit GameTest(const Options& options = {})
        : Session(options)
    {
        skipFirstRun();
    }

    ~GameTest() override
    {
        quit();
        EXPECT_THAT(errors(), testing::IsEmpty());
    }

    /// Taps the picture drawn last of those whose name has `part` in it; fails the test when none is in sight.
    void tapPicture(std::string_view part)
    {
        const playtest::Sight::Nodes found = playtest::Sight::pictures(part);
        ASSERT_FALSE(found.empty()) << part << " is not in\n" << playtest::Sight::describe();
        tap(playtest::Sight::centreOf(*found.back()));
    }
};
