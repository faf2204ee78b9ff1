#pragma once

#include <string_view>

namespace engine {
class Action;
}

/// An endless animation of the frames "<prefix>0.png" to "<prefix><count - 1>.png".
/// Null when one is missing, after a log line of `complaint` and that frame's name.
engine::Action* createFrameLoop(std::string_view prefix, int count, float secondsPerFrame, std::string_view complaint);
