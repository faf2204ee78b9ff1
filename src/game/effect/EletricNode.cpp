/*
 * Moves a point in a straight line for a few steps, then puts it back at its rest point with a new
 * random direction. The constructor and update share reset, which fixes the direction and step
 * count of the next walk.
 */
#include "game/effect/EletricNode.h"

#include "game/data/Random.h"
#include "game/util/GeometryUtil.h"

namespace {

/// A node walks at most a third of its radius.
constexpr int kWalkDivisor = 3;

} // namespace

EletricNode::EletricNode(engine::Vec2 restPoint, float radius, float speedFactor)
    : m_fiduciaPoint(restPoint)
    , m_radius(radius)
    , m_speedFactor(speedFactor == -1 ? 1 : speedFactor)
{
    reset();
}

void EletricNode::reset()
{
    m_position = m_fiduciaPoint;
    m_velocity = GeometryUtil::alongAngle(static_cast<int>(Random::unit() * GeometryUtil::kFullTurn), m_speedFactor);
    const float stride = std::abs(m_speedFactor);
    // Radius 90 at speed 10 gives 9 / 3 = 3 steps, or 30 px. Speed 0 would divide by zero, so it
    // gets no steps.
    m_steps = stride > 0 ? static_cast<int>(m_radius / stride) / kWalkDivisor : 0;
    m_count = 0;
}

void EletricNode::update()
{
    if (m_count >= m_steps) {
        reset();
        return;
    }
    m_position += m_velocity;
    ++m_count;
}
