#pragma once

#include <functional>

namespace playtest {

/// Runs `work` in a process of its own, as one launch of the game needs, and tells whether it exited with 0.
/// An exception is printed and counts as a failure; so does a crash.
bool runInChildProcess(const std::function<bool()>& work);

} // namespace playtest
