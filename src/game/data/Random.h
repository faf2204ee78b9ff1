#pragma once

/// Every random draw of the game is one call of `lrand48`, so that one seed gives one run.
namespace Random {

/// 0 to 2^31 - 1.
int draw();

/// 0 to `bound` - 1. `bound` is at least 1.
int below(int bound);

/// True once in `odds` draws.
bool oneIn(int odds);

/// The draw divided by 2^31.
float unit();

} // namespace Random
