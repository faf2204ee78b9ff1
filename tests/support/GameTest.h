#pragma once

#include "playtest/harness/Sight.h"
#include "playtest/session/Session.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
};
