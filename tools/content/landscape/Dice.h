#pragma once

#include "content/raster/Color.h"
#include "content/raster/Noise.h"

namespace content::landscape {

/// Seeded draws that are the same with every standard library.
class Dice {
public:
    explicit Dice(int seed)
        : m_seed(seed)
    {
    }

    float unit() { return hashUnit(m_draws++, 0, m_seed); }
    float between(float low, float high) { return mix(low, high, unit()); }
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(unit() * static_cast<float>(count)); }

private:
    int m_seed;
    int m_draws = 0;
};

} // namespace content::landscape
