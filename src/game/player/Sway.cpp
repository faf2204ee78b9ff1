/*
 * Derives the sway from the share of the period gone by: tick() gives that share, advanceTo()
 * moves by whatever of it is not yet in m_applied, and wrap() comes last to open the next period.
 */
#include "game/player/Sway.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kShortest = std::numeric_limits<float>::epsilon();

} // namespace

// An offset of 5 with range 15 and period 0.09 starts at phase 0.03, with 5 counted as already
// moved.
Sway::Sway(bool rising, float offset, float range, float period)
    : m_rising(rising)
    , m_offset(offset)
    , m_range(range)
    , m_period(std::max(period, kShortest))
    , m_phase(std::abs(std::trunc(offset)) / std::max(range, kShortest) * m_period)
    , m_applied(m_phase / m_period * range)
{
}

float Sway::tick(float dt)
{
    m_phase += dt;
    return std::clamp(m_phase / std::max(m_period, kShortest), 0.0F, 1.0F);
}

float Sway::advanceTo(float share)
{
    const float sign = m_rising ? 1.0F : -1.0F;
    if (sign * m_offset > m_range) {
        m_offset = sign * m_range;
        m_applied = 0;
        m_rising = !m_rising;
        return 0;
    }

    const float moved = sign * (m_range * share - m_applied);
    m_offset += moved;
    m_applied = m_range * share;
    return moved;
}

void Sway::wrap()
{
    if (m_phase >= m_period) {
        m_phase = 0;
        m_applied = 0;
    }
}
