/*
 * Moves a point with constant acceleration on each axis. `init` turns the law, the distance and
 * the time into a starting velocity and an acceleration; `getTrackPoint` integrates them step by
 * step and adds up the time that `checkTrackVaild` compares with the duration.
 */
#include "game/enemy/TrackNode.h"

#include "engine/core/Log.h"

#include <utility>

namespace {

constexpr float kShortestDuration = 1e-6f;

/// The motion along one axis, as multiples of distance / time and of distance / time².
struct AxisLaw {
    float velocity;
    float acceleration;
};

constexpr AxisLaw kUniform{1, 0};
constexpr AxisLaw kFromRest{0, 2};
// Over 100 units in 2 seconds this gives velocity 100 and acceleration -50, so the point reaches
// 100 with velocity 0.
constexpr AxisLaw kToRest{2, -2};

constexpr std::pair<AxisLaw, AxisLaw> kLaws[] = {
    {kUniform, kUniform}, {kFromRest, kToRest},   {kFromRest, kToRest}, {kToRest, kFromRest},
    {kToRest, kFromRest}, {kFromRest, kFromRest}, {kToRest, kToRest},
};

} // namespace

TrackNode* TrackNode::create(int type, float startX, float startY, float endX, float endY, float seconds)
{
    auto* segment = engine::create<TrackNode>(type, startX, startY, endX, endY, seconds);
    if (!segment)
        engine::logError("TrackNode::create err!");
    return segment;
}

bool TrackNode::init(int type, float startX, float startY, float endX, float endY, float seconds)
{
    m_start = {startX, startY};
    m_current = m_start;
    m_duration = seconds;
    // Rejected before the divisions by `seconds` below.
    if (seconds < kShortestDuration)
        return false;

    m_lawful = type >= 0 && std::cmp_less(type, std::size(kLaws));
    if (m_lawful) {
        const auto& [x, y] = kLaws[type];
        const engine::Vec2 way = engine::Vec2(endX, endY) - m_start;
        m_velocity = engine::Vec2(x.velocity * way.x, y.velocity * way.y) / seconds;
        m_acceleration = engine::Vec2(x.acceleration * way.x, y.acceleration * way.y) / (seconds * seconds);
    }
    return true;
}

void TrackNode::getTrackPoint(float* x, float* y, float dt)
{
    if (!m_lawful)
        return;
    // Exact for constant acceleration whatever the step. It needs the velocity from before the
    // step, so that is updated afterwards.
    m_current += (m_velocity + m_acceleration * dt / 2) * dt;
    m_velocity += m_acceleration * dt;
    m_elapsed += dt;
    *x = m_current.x;
    *y = m_current.y;
}
