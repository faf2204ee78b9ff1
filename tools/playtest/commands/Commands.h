#pragma once

#include "playtest/harness/Harness.h"

// The whole-game playtests. Each prints its report, ending in one line of JSON, and tells whether it passed.
namespace playtest {

struct StageOptions {
    int sceneId = 0;
    bool idle = false;
    bool draw = false;
};

/// Passes when the stage came to a result without an error, won or not.
bool playStage(const Harness::Options& options, const StageOptions& stage, const std::string& shotDirectory);

/// From empty saves to the ending, through the screens only.
bool playCareer(const Harness::Options& options);

bool playMonkey(const Harness::Options& options, double minutes, const std::string& shotDirectory);

} // namespace playtest
