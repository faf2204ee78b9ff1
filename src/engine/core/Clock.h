#pragma once

#include <cstdint>

/// The time of day. A host that needs repeatable runs replaces it with simulated time.
namespace engine::Clock {

/// Milliseconds since 1970.
std::int64_t milliseconds();

/// From now on the clock reads `startMilliseconds` plus what `advance` was given.
void simulate(std::int64_t startMilliseconds);
void advance(double seconds);

} // namespace engine::Clock
