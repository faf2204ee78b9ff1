#pragma once

#include "playtest/harness/Harness.h"

#include <string>

namespace playtest {

/// Plays a scenario file, and tells whether it passed. A failure is printed with its line.
/// `shot` saves pictures in `shotDirectory`; without one it still draws.
bool runScenario(const std::string& file, Harness::Options options, const std::string& shotDirectory);

} // namespace playtest
