/*
 * Steps its node by a fixed velocity at each update and picks a new one whenever the node has left
 * the square.
 */
#include "game/screen/upgrade/FloatAction.h"

#include "engine/scene/Node.h"
#include "game/data/DesignSize.h"
#include "game/data/Random.h"

#include <cmath>

using engine::Vec2;

namespace {

constexpr float kDuration = 1;
// About one over the square root of two, so a diagonal step is as long as a straight one.
constexpr float kDiagonal = 0.707F;

} // namespace

// `stride()` reads `m_speed`, which must therefore stay declared before `m_velocity`.
FloatAction::FloatAction(Vec2 centre, float range, float speed)
    : Action(kDuration)
    , m_centre(centre)
    , m_range(range)
    , m_speed(speed)
    , m_velocity(0, stride())
{
}

float FloatAction::stride() const
{
    return m_speed / kFramesPerSecond;
}

void FloatAction::update(float /*progress*/)
{
    Vec2 position;
    m_target->getPosition(&position.x, &position.y);
    const Vec2 offset = position - m_centre;

    if (std::abs(offset.x) <= m_range && std::abs(offset.y) <= m_range) {
        position += m_velocity;
    } else {
        // Back to the middle of the side that was crossed, and inwards from there, straight or on a diagonal.
        const bool sideways = std::abs(offset.x) > m_range;
        // Points back to the centre: an offset of 8.1 with a range of 8 gives -1, and the node
        // restarts at +8, which counts as inside.
        const float sign = (sideways ? offset.x : offset.y) < 0 ? 1.0F : -1.0F;
        const Vec2 inwards = sideways ? Vec2(sign, 0) : Vec2(0, sign);
        m_velocity = (Random::below(2) == 0 ? inwards : Vec2(sign, sign) * kDiagonal) * stride();
        position = m_centre - inwards * m_range;
    }
    m_target->setPosition(position.x, position.y);
}
