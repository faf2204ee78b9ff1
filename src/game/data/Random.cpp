/*
 * Derives bounded numbers, odds and fractions from `draw`, at one draw per call.
 */
#include "game/data/Random.h"

#include <cstdlib>

namespace Random {

int draw()
{
    return static_cast<int>(lrand48());
}

int below(int bound)
{
    return draw() % bound;
}

bool oneIn(int odds)
{
    return below(odds) == 0;
}

float unit()
{
    // The largest draws round up to this as floats, so the result can be exactly 1.
    constexpr float kRange = 2147483648.0F;
    return static_cast<float>(draw()) / kRange;
}

} // namespace Random
