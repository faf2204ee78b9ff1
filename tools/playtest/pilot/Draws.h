#pragma once

#include <cmath>
#include <numbers>

namespace playtest {

// Seeded draws that are the same with every standard library, as the sound synthesiser's are: the engines are
// specified to the bit, the standard distributions are not, so they would make one seed a different run elsewhere.

/// From -1 to 1.
template <class Engine>
double bipolar(Engine& engine)
{
    return static_cast<double>(engine() - Engine::min()) / static_cast<double>(Engine::max() - Engine::min()) * 2 - 1;
}

/// Of the normal distribution with mean 0 and deviation 1, by the Box–Muller transform.
template <class Engine>
double standardNormal(Engine& engine)
{
    const double span = static_cast<double>(Engine::max() - Engine::min()) + 1;
    const double aboveZero = (static_cast<double>(engine() - Engine::min()) + 1) / span; // in (0, 1], for the logarithm
    const double turn = static_cast<double>(engine() - Engine::min()) / span;
    return std::sqrt(-2 * std::log(aboveZero)) * std::cos(2 * std::numbers::pi * turn);
}

} // namespace playtest
