/*
 * Works out a uniform speed change from its distance and end speeds, then counts its time down.
 */
#include "game/combat/SlowingPhase.h"

#include "game/util/GeometryUtil.h"

float SlowingPhase::arm(float distance, float startSpeed, float finalSpeed)
{
    m_finalSpeed = finalSpeed;
    m_active = distance > 0 && finalSpeed + startSpeed > 0;
    if (!m_active)
        return 0;
    // The average speed is half the sum: 100 units from speed 30 to 20 take 200 / 50 = 4 s, an
    // acceleration of -2.5.
    m_timeLeft = m_duration = 2 * distance / (finalSpeed + startSpeed);
    return (finalSpeed - startSpeed) / m_duration;
}

SlowingPhase SlowingPhase::rewound() const
{
    SlowingPhase phase = *this;
    phase.m_timeLeft = m_duration;
    return phase;
}

bool SlowingPhase::advance(float dt)
{
    m_timeLeft -= dt;
    m_active = m_timeLeft >= 0;
    return !m_active;
}

bool SlowingPhase::isStarting() const
{
    return GeometryUtil::isZero(m_timeLeft - m_duration);
}
