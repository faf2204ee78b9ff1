/*
 * Tells the time of day from the system clock or, once simulate has been called, from a fixed
 * start plus the advanced seconds.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <optional>

namespace engine::Clock {
namespace {

std::optional<std::int64_t> simulatedStart;
double simulatedSeconds = 0;

} // namespace

std::int64_t milliseconds()
{
    using namespace std::chrono;
    // Only the sum is rounded: sixty advances of 1/60 second add 1000, not 1020.
    if (simulatedStart)
        return *simulatedStart + round<std::chrono::milliseconds>(duration<double>(simulatedSeconds)).count();
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

void simulate(std::int64_t startMilliseconds)
{
    simulatedStart = startMilliseconds;
    simulatedSeconds = 0;
}

void advance(double seconds)
{
    simulatedSeconds += seconds;
}

} // namespace engine::Clock
